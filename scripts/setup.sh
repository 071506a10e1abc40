#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing,
# through sudo when not run as root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

missing=()
while read -r pkg extra; do
  [[ -n $pkg ]] || continue
  if [[ $extra == command=* ]] && command -v "${extra#command=}" >/dev/null 2>&1; then
    continue
  fi
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/debian-packages.txt")

# The committed atlas is made from the newest tzdata of the release, whose
# version data/NOTICE records; the zone tests compare the atlas with the
# installed zone files. An older tzdata is upgraded to the newest available.
tzdata_version() { sed -n '1s/^# version //p' /usr/share/zoneinfo/tzdata.zi 2>/dev/null || true; }
atlas_tzdata=$(sed -n 's/.*tzdata version \([0-9]\{4\}[a-z]*\),.*/\1/p' "$here/../data/NOTICE")
upgrade_tzdata=false
if [[ -n $atlas_tzdata && $(tzdata_version) < $atlas_tzdata ]]; then
  upgrade_tzdata=true
fi
[[ ${#missing[@]} -eq 0 ]] && ! $upgrade_tzdata && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive

# The newest tzdata of a Debian release comes through its security and updates
# suites; add them when the machine's sources lack them.
if $upgrade_tzdata; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if [[ -n $codename ]]; then
    for suite in security updates; do
      name="$codename-$suite"
      grep -Eqs -- "^[^#]*[[:space:]]$name([[:space:]]|$)" /etc/apt/sources.list \
        /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources && continue
      [[ $suite == security ]] && uri=http://deb.debian.org/debian-security || uri=http://deb.debian.org/debian
      echo "setup: adding the apt source $name"
      printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$uri" "$name" | "${as_root[@]}" tee "/etc/apt/sources.list.d/natal-$name.sources" >/dev/null
    done
  fi
fi

"${as_root[@]}" apt-get update -q
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "setup: installing ${missing[*]}"
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if $upgrade_tzdata && [[ $(tzdata_version) < $atlas_tzdata ]]; then
  echo "setup: upgrading tzdata $(tzdata_version) to the newest available (the atlas is made from $atlas_tzdata)"
  "${as_root[@]}" apt-get install -y -q --no-install-recommends --only-upgrade tzdata
fi
if $upgrade_tzdata && [[ $(tzdata_version) != "$atlas_tzdata" ]]; then
  echo "setup: tzdata $(tzdata_version) installed, the atlas was made from $atlas_tzdata:" \
    "the tests that compare the atlas with the zone files are skipped" >&2
fi
