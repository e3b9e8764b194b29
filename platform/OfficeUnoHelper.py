# One word-processor instance driven through UNO for the program that started this helper.
# Arguments: the word processor's program, the folder of the profile slots, the pipe name.
# Its first line says whether UNO can be had: {"uno": true} or {"uno": false, "description": ...}.
# Then it reads one member a line on standard input ({"member": "open", "path": ...}, "visible",
# "activate", "close", "quit"), reaches each in turn and answers each with one line on standard
# output: {"member": ..., "pid": <the instance's window process>} when reached, with "number" and
# "description" added when refused. The calls block until the word processor returns (closing
# waits for the user's answer about unsaved changes): that is why they run here, off the window.
import fcntl
import json
import os
import signal
import subprocess
import sys
import time

CANNOT_START = 429
REFUSED = 440
START_BOUND_SECONDS = 60

# A new profile's first-start dialogs and bars, turned off before its first start.
FIRST_START_SETTINGS = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" \
xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse">\
<value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse">\
<value>false</value></prop></item>
<item oor:path="/org.openoffice.Setup/Office"><prop oor:name="ooSetupInstCompleted" oor:op="fuse">\
<value>true</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse">\
<value>99.0</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="LastTimeDonateShown" oor:op="fuse">\
<value>4102444800</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="LastTimeGetInvolvedShown" oor:op="fuse">\
<value>4102444800</value></prop></item>
</oor:items>
"""


class Refused(Exception):
    def __init__(self, number, description):
        super().__init__(description)
        self.number = number
        self.description = description


def say(answer):
    sys.stdout.write(json.dumps(answer, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def free_profile(slots_folder):
    """The first profile slot that no running instance holds, locked (the lock passes to the
    instance and lasts as long as it runs), and its folder, first made with the settings above."""
    os.makedirs(slots_folder, exist_ok=True)
    number = 1
    while True:
        lock = os.open(os.path.join(slots_folder, "instance-%d.lock" % number), os.O_RDWR | os.O_CREAT, 0o600)
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            os.close(lock)
            number += 1
            continue
        profile = os.path.join(slots_folder, "instance-%d" % number)
        settings = os.path.join(profile, "user", "registrymodifications.xcu")
        if not os.path.exists(settings):
            os.makedirs(os.path.dirname(settings), exist_ok=True)
            with open(settings, "w", encoding="utf-8") as file:
                file.write(FIRST_START_SETTINGS)
        return lock, profile


def window_process(pipe_name):
    """The process that shows the instance's windows (soffice.bin, which the launcher script
    starts), known by the pipe name on its command line; 0 when there is none."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as file:
                arguments = file.read().split(b"\0")
        except OSError:
            continue
        if arguments[0].endswith(b"soffice.bin") and any(pipe_name.encode() in a for a in arguments):
            return int(entry)
    return 0


def is_document(component):
    return component.supportsService("com.sun.star.document.OfficeDocument")


class Instance:
    """A word-processor process of its own with its own profile, and its desktop over UNO."""

    def __init__(self, uno, program, slots_folder, pipe_name):
        self.uno = uno
        self.document = None
        self.shown = False
        lock, profile = free_profile(slots_folder)
        # Never headless: a headless instance closes its documents without asking. A session of its
        # own, so that the program's end (or its terminal's signals) leaves it running.
        self.process = subprocess.Popen(
            [program, "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
             "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe_name,
             "--norestore", "--nologo", "--nodefault"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(lock,), start_new_session=True)
        os.close(lock)
        self.context = self.connect(pipe_name)
        self.desktop = self.service("com.sun.star.frame.Desktop")
        self.pid = window_process(pipe_name)

    def connect(self, pipe_name):
        local = self.uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe_name
        deadline = time.monotonic() + START_BOUND_SECONDS
        while True:
            try:
                return resolver.resolve(url)
            except Exception:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    if self.process.poll() is None:
                        os.killpg(self.process.pid, signal.SIGKILL)  # its own session: it and its children
                    raise Refused(CANNOT_START, "Le traitement de texte n'a pas pu être démarré.")
                time.sleep(0.01)

    def service(self, name):
        return self.context.ServiceManager.createInstanceWithContext(name, self.context)

    def documents(self):
        enumeration = self.desktop.getComponents().createEnumeration()
        while enumeration.hasMoreElements():
            component = enumeration.nextElement()
            if is_document(component):
                yield component

    def open(self, path):
        as_template = self.uno.createUnoStruct("com.sun.star.beans.PropertyValue")
        as_template.Name = "AsTemplate"
        # The template itself, for editing: as a template, a new untitled document would be based on it.
        as_template.Value = False
        detail = ""
        try:
            self.document = self.desktop.loadComponentFromURL(
                self.uno.systemPathToFileUrl(path), "_blank", 0, (as_template,))
        except Exception as failure:
            detail = " (%s)" % getattr(failure, "Message", failure)
        if self.document is None:
            raise Refused(REFUSED, "Le traitement de texte n'a pas pu ouvrir le fichier %s.%s" % (path, detail))

    def window(self):
        if self.document is None:
            raise Refused(REFUSED, "Aucun document n'est ouvert.")
        return self.document.getCurrentController().getFrame().getContainerWindow()

    def visible(self):
        self.window().setVisible(True)
        self.shown = True

    def activate(self):
        self.document.getCurrentController().getFrame().activate()
        window = self.window()
        window.toFront()
        window.setFocus()

    def close(self):
        """Documents.Close: each document's views are asked to close as the user's close command
        asks them, so the word processor asks about unsaved changes; Cancel keeps the document."""
        for document in list(self.documents()):
            controllers = document.getControllers()
            kept = False
            while controllers.hasMoreElements():
                if not controllers.nextElement().suspend(True):
                    kept = True
            if not kept:
                document.close(True)

    def quit(self):
        """Quit: the instance ends unless the user kept a document open."""
        if next(self.documents(), None) is None:
            self.desktop.terminate()

    def end(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass


def reach(instance, member, request):
    if member == "open":
        instance.open(request["path"])
    elif member == "visible":
        instance.visible()
    elif member == "activate":
        instance.activate()
    elif member == "close":
        instance.close()
    elif member == "quit":
        instance.quit()
    else:
        raise Refused(REFUSED, "Membre inconnu : %s" % member)


def main():
    program, slots_folder, pipe_name = sys.argv[1:4]
    try:
        import uno
    except ImportError as failure:
        say({"uno": False, "description": str(failure)})
        return
    say({"uno": True})
    instance = None
    opening_failed = False
    for line in sys.stdin:
        request = json.loads(line)
        member = request["member"]
        answer = {"member": member}
        try:
            if opening_failed and member in ("visible", "activate"):
                raise Refused(REFUSED, "Le document n'a pas été ouvert.")
            if instance is None:
                if member != "open":
                    raise Refused(REFUSED, "Le traitement de texte n'est pas démarré.")
                instance = Instance(uno, program, slots_folder, pipe_name)
            reach(instance, member, request)
        except Exception as failure:
            answer["number"] = getattr(failure, "number", REFUSED)
            answer["description"] = getattr(failure, "description", None) or str(failure)
            if member == "open":
                # Nothing of the user's is in an instance whose opening failed.
                opening_failed = True
                if instance is not None:
                    instance.end()
        answer["pid"] = instance.pid if instance is not None else 0
        say(answer)
    # Released before it was shown: no window of it could reach the user.
    if instance is not None and not instance.shown:
        instance.end()


main()
