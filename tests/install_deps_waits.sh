#!/bin/sh
# install_deps_waits.sh SCRIPT SCRATCH: the install script against a stand-in
# apt whose package lists' lock is held by another program for its first two
# tries: it must say that it waits, try again, and install with apt's own
# time-out for dpkg's lock.
set -u
script=$1
fake=$2
rm -rf "$fake"
mkdir -p "$fake"
cat >"$fake/dpkg-query" <<'END'
#!/bin/sh
case "$*" in *libbox2d-dev*) exit 1 ;; esac
echo "install ok installed"
END
cat >"$fake/apt-get" <<END
#!/bin/sh
echo "apt-get \$*" >>"$fake/calls"
case "\$*" in *update*)
  n=\$(cat "$fake/tries" 2>/dev/null || echo 0); n=\$((n + 1)); echo \$n >"$fake/tries"
  if [ \$n -le 2 ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 123 (apt-get)" >&2
    exit 100
  fi ;;
esac
exit 0
END
printf '#!/bin/sh\nexec "$@"\n' >"$fake/sudo"
chmod +x "$fake/dpkg-query" "$fake/apt-get" "$fake/sudo"
out=$(PATH="$fake:$PATH" bash "$script" 2>&1) || { echo "FAIL: the script failed: $out" >&2; exit 1; }
echo "$out" | grep -q "holds apt's lock; waiting" || { echo "FAIL: it did not say that it waits: $out" >&2; exit 1; }
[ "$(grep -c ' update$' "$fake/calls")" -eq 3 ] || { echo "FAIL: update was not tried three times" >&2; exit 1; }
grep -q "^apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends libbox2d-dev$" "$fake/calls" ||
    { echo "FAIL: install did not wait for dpkg's lock: $(cat "$fake/calls")" >&2; exit 1; }
echo "the install script waited for apt's lock and said so"
