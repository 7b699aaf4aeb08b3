#!/usr/bin/env python3
"""Two Syncthing instances on 127.0.0.1 sharing one folder, for tests.

  syncthing-pair.py setup <work> <folder a> <folder b>   homes, keys and configs under <work>
  syncthing-pair.py connected <work>                     exit 0 once the two see each other
  syncthing-pair.py in-sync <work>                       exit 0 once both have scanned and hold the same files
  syncthing-pair.py scan <work> <a|b>                    asks one instance to rescan now
  syncthing-pair.py syncing <work> <a|b>                 exit 0 while that instance pulls files

Discovery, relays, NAT, usage reports and upgrades are off; the instances
know each other by address. Receiving is slowed so a transfer can be cut off.
"""
import json
import os
import socket
import subprocess
import sys
import urllib.request
import xml.etree.ElementTree as ET

FOLDER = "sorvanta-history"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def state_path(work):
    return os.path.join(work, "syncthing-pair.json")


def load(work):
    with open(state_path(work)) as f:
        return json.load(f)


def set_text(parent, tag, text):
    node = parent.find(tag)
    if node is None:
        node = ET.SubElement(parent, tag)
    node.text = str(text)


def setup(work, folder_a, folder_b):
    env = dict(os.environ, STNODEFAULTFOLDER="1", STNOUPGRADE="1")
    sides = {}
    for name, folder in (("a", folder_a), ("b", folder_b)):
        home = os.path.join(work, "syncthing-" + name)
        out = subprocess.run(["syncthing", "generate", "--home=" + home, "--no-default-folder"],
                             env=env, capture_output=True, text=True, check=True)
        device = [l.split("Device ID:")[1].strip() for l in (out.stdout + out.stderr).splitlines()
                  if "Device ID:" in l][0]
        sides[name] = {"home": home, "folder": folder, "device": device, "gui": free_port(),
                       "listen": free_port()}
    for name, other in (("a", "b"), ("b", "a")):
        side, peer = sides[name], sides[other]
        path = os.path.join(side["home"], "config.xml")
        tree = ET.parse(path)
        root = tree.getroot()
        gui = root.find("gui")
        set_text(gui, "address", "127.0.0.1:%d" % side["gui"])
        side["apikey"] = gui.find("apikey").text
        options = root.find("options")
        for tag, value in (("listenAddress", "tcp://127.0.0.1:%d" % side["listen"]),
                           ("globalAnnounceEnabled", "false"), ("localAnnounceEnabled", "false"),
                           ("relaysEnabled", "false"), ("natEnabled", "false"), ("startBrowser", "false"),
                           ("urAccepted", "-1"), ("autoUpgradeIntervalH", "0"), ("crashReportingEnabled", "false"),
                           ("reconnectionIntervalS", "2"), ("limitBandwidthInLan", "true"),
                           ("maxRecvKbps", "1500"), ("setLowPriority", "false")):
            set_text(options, tag, value)
        device = ET.SubElement(root, "device", id=peer["device"], name="peer-" + other, compression="metadata",
                               introducer="false", skipIntroductionRemovals="false", introducedBy="")
        set_text(device, "address", "tcp://127.0.0.1:%d" % peer["listen"])
        set_text(device, "autoAcceptFolders", "false")
        folder = ET.SubElement(root, "folder", id=FOLDER, label=FOLDER, path=side["folder"], type="sendreceive",
                               rescanIntervalS="1", fsWatcherEnabled="false", fsWatcherDelayS="1",
                               ignorePerms="false", autoNormalize="true")
        for device_id in (side["device"], peer["device"]):
            ET.SubElement(folder, "device", id=device_id, introducedBy="")
        set_text(folder, "filesystemType", "basic")
        tree.write(path)
    with open(state_path(work), "w") as f:
        json.dump(sides, f)
    for name in ("a", "b"):
        print(sides[name]["home"])


def rest(side, path, method="GET"):
    request = urllib.request.Request("http://127.0.0.1:%d%s" % (side["gui"], path), method=method,
                                     headers={"X-API-Key": side["apikey"]})
    with urllib.request.urlopen(request, timeout=5) as response:
        body = response.read()
        return json.loads(body) if body else None


def connected(work):
    sides = load(work)
    return all(rest(sides[n], "/rest/system/connections")["connections"].get(sides[o]["device"], {}).get("connected")
               for n, o in (("a", "b"), ("b", "a")))


def in_sync(work):
    sides = load(work)
    statuses = [rest(sides[n], "/rest/db/status?folder=" + FOLDER) for n in ("a", "b")]
    completions = [rest(sides[n], "/rest/db/completion?folder=%s&device=%s" % (FOLDER, sides[o]["device"]))
                   for n, o in (("a", "b"), ("b", "a"))]
    return (all(s["state"] == "idle" and s["needTotalItems"] == 0 and s["inSyncBytes"] == s["globalBytes"]
                for s in statuses)
            and statuses[0]["globalBytes"] == statuses[1]["globalBytes"]
            and statuses[0]["globalFiles"] == statuses[1]["globalFiles"]
            and all(c["completion"] == 100 and c["needItems"] == 0 for c in completions))


def main():
    command, work = sys.argv[1], sys.argv[2]
    try:
        if command == "setup":
            setup(work, sys.argv[3], sys.argv[4])
            return 0
        if command == "connected":
            return 0 if connected(work) else 1
        if command == "in-sync":
            return 0 if in_sync(work) else 1
        if command == "scan":
            rest(load(work)[sys.argv[3]], "/rest/db/scan?folder=" + FOLDER, method="POST")
            return 0
        if command == "syncing":
            status = rest(load(work)[sys.argv[3]], "/rest/db/status?folder=" + FOLDER)
            return 0 if status["state"] == "syncing" else 1
    except (OSError, ValueError, KeyError):
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
