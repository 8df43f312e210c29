"""A style-guide page for review: buttons in their states, a panel, hearts,
medals, icons, type sizes and a land piece. Never shipped:

    python3 tools/art/make_art.py --out /tmp/review/art _styleguide
    build/tools/render_art --assets /tmp/review _styleguide/page --out /tmp/page.png
"""

import artkit as k


def build(pkg):
    k.add_button(pkg, "btnPlay", "PLAY")
    k.add_button(pkg, "btnGreen", "NEXT", style="green")
    k.add_button(pkg, "btnLocked", "LOCKED", style="locked")
    k.add_round_button(pkg, "btnPause", k.icon_pause())
    k.add_round_button(pkg, "btnReset", k.icon_reset())
    k.add_round_button(pkg, "btnHome", k.icon_home(), style="green")
    k.add_round_button(pkg, "btnArrow", k.icon_arrow(1, 0))
    k.add_round_button(pkg, "btnPlayIcon", k.icon_play())
    pkg.add("btnOver", {"type": "button", "up": pkg.symbols["btnPlay"]["over"]})
    pkg.add("btnDown", {"type": "button", "up": pkg.symbols["btnPlay"]["down"]})
    items = [k.inline([k.rect(0, 0, 640, 480, fill=k.linear(0, 0, 0, 480, (0, "#7fcff5"), (1, "#d9f4ff")))]),
             k.inline(k.panel(300, 260, title_h=44, x=20, y=20))]
    items += k.shadow_text("LEVEL 01", 20, 26, size=28, width=300)
    items.append(k.text_item(k.text("Roll to the right edge and mind the water.", size=15, bold=False,
                                    color=k.BODY_TEXT, align="left", width=260, height=60, wrap=True), x=40, y=80))
    items += [k.use("btnPlay", x=170, y=170), k.use("btnOver", x=170, y=230)]
    items += [k.use("btnDown", x=440, y=60), k.use("btnGreen", x=440, y=120), k.use("btnLocked", x=440, y=180)]
    for i, b in enumerate(("btnPause", "btnReset", "btnHome", "btnArrow", "btnPlayIcon")):
        items.append(k.use(b, x=360 + i * 56, y=250))
    hearts = []
    for i in range(3):
        hearts += k.heart(40 + i * 30, 320, 24)
    for i in range(3):
        hearts += k.heart(160 + i * 30, 320, 24, k.BOSS_HEART)
    for i, m in enumerate(("gold", "silver", "bronze")):
        t = k.MEDALS[m]
        hearts += [k.circle(300 + i * 40, 320, 14, fill=k.ball_grad(300 + i * 40, 320, 14, t), stroke=t.dark, width=2.5),
                   k.path(k.d_star(300 + i * 40, 320, 7, 3.2), fill=k.WHITE, fill_alpha=0.8)]
    items.append(k.inline(hearts))
    items += k.shadow_text("00000", 460, 305, size=22, width=140, font="mono", align="right")
    items.append(k.inline(k.land([(20, 420), (200, 400), (300, 440), (300, 480), (20, 480)])))
    items.append(k.inline(k.land([(340, 430), (620, 430), (620, 480), (340, 480)], chapter=2)))
    pkg.add("page", k.still(*items))
