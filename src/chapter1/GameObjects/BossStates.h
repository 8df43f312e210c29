#pragma once

namespace chapter1 {

// What every chapter's boss is at a moment: its mood, its conduct (the
// phase of the fight), the pause that holds it still, and the step of its
// minion waves. Plain data shared by the bosses of all chapters, so that a
// tool can read any boss without knowing its chapter.
struct BossStates {
    // Moods.
    static constexpr int BASE = 1;
    static constexpr int TIRED = 2;
    static constexpr int ANGRY = 3;
    // Conducts every chapter's boss has; a chapter adds its own from 4.
    static constexpr int STAY = 1;
    static constexpr int ROLL = 2;
    static constexpr int SLAVES = 3;

    virtual ~BossStates() = default;

    int conduct = STAY;
    int mood = BASE;
    // s; while above 0 the boss stands still.
    double pause = 0.0;
    // The step of the conduct SLAVES.
    int jumpPhase = 0;
};

} // namespace chapter1
