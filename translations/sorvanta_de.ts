<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>Die Kodierung „%1“ ist diesem System nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SearchRequest</name>
    <message>
        <source>The tab &quot;%1&quot; sends its searches as POST but has no body to send. Give it one in Edit Tab, for example q=TEST.</source>
        <translation>Der Tab „%1“ sendet seine Suchen per POST, hat aber keine Daten zum Senden. Tragen Sie unter „Tab bearbeiten“ welche ein, zum Beispiel q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::AppSequence</name>
    <message>
        <source> (Private)</source>
        <extracomment>Ends the window&apos;s title while a private session is on; starts with a blank.</extracomment>
        <translation> (Privat)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserKeys</name>
    <message>
        <source>Stop (Esc)</source>
        <comment>stops loading the page</comment>
        <translation>Laden abbrechen (Esc)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Benachrichtigungen anzeigen.

Erlauben?</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Ihren Standort erfahren.

Erlauben?</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Ihr Mikrofon verwenden.

Erlauben?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Ihre Kamera verwenden.

Erlauben?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Ihre Kamera und Ihr Mikrofon verwenden.

Erlauben?</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Ihren Mauszeiger sperren.

Erlauben?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Ihren Bildschirm freigeben.

Erlauben?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 möchte Ihren Bildschirm samt Ton freigeben.

Erlauben?</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>Dem Zertifikat von %1 kann nicht vertraut werden: %2

Möglicherweise gibt sich jemand als diese Website aus. Die Seite trotzdem anzeigen?</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>Ladefortschritt der Seite</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Ein Popup-Fenster wurde geschlossen. %1.</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>Link im Browser des Desktops öffnen</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>Zoom %L1&#xa0;%</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Vollbild beendet. %1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>Suchmaschinen vergleichen</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>Die Suchbegriffe mit zwei bis vier Suchmaschinen nebeneinander suchen:</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>Zu vergleichende Suchmaschinen</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The chooser&apos;s confirm button: search the ticked engines side by side.</extracomment>
        <translation>Vergleichen</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePane</name>
    <message>
        <source>Close this pane</source>
        <translation>Diesen Bereich schließen</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>Vergleich beenden</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>Neben dem ersten Browser konnte kein weiterer geöffnet werden.</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>Webseite von %1</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>Bereiche untereinander anzeigen</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>Bereiche nebeneinander anzeigen</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareRoom</name>
    <message>
        <source>Compare…</source>
        <extracomment>Tab bar menu item: search several engines side by side.</extracomment>
        <translation>Vergleichen…</translation>
    </message>
</context>
<context>
    <name>sorvanta::ContextSearch</name>
    <message>
        <source>Search &quot;%1&quot; with %2</source>
        <extracomment>An entry of the page&apos;s menu: %1 is the selected text, %2 the caption of the engine&apos;s tab.</extracomment>
        <translation>„%1“ mit %2 suchen</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>„%1“ als Suchmaschine hinzufügen…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>nicht das Browser-Plugin</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>Der Browser konnte nicht gestartet werden.
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>Der Browser startet noch.</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>%1 möchte %2 herunterladen. Speichern?</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>%1 möchte mehrere Dateien herunterladen. Speichern?</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>der Server hat weniger gesendet als angekündigt</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>der Server hat ihn auf eine andere Website umgeleitet</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1&#xa0;%</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>Im Ordner %1 können keine Downloads gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>„%1“ wird heruntergeladen… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>„%1“ wird heruntergeladen…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>er wurde abgebrochen</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>Download von „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>Download von „%1“ fehlgeschlagen: Er kann nicht %2 heißen: %3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>„%1“ wurde in %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>Mit %1 suchen</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>Tab bearbeiten…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>Tabs exportieren…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>Tabs importieren…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>Die Suchmaschinenbeschreibung %1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>Tabs exportieren</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Tab-Listen (*.ini);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>Tabs importieren</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Tab-Listen und Suchmaschinenbeschreibungen (*.ini *.xml *.osdx);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>Ein unerwarteter Fehler hat diese Aktion abgebrochen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>%1 kann nicht neu geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>die Kopie weicht beim Zurücklesen ab</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Auf der Seite suchen</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>%L1 von %L2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>Sorvanta anzeigen</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>Markierten Text suchen</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>Sorvanta anzeigen:</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>Markierten Text suchen:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Kein Tastenkürzel. Sie können den Befehl „%1“ in den Tastatureinstellungen Ihres Desktops einer Taste zuweisen.</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>%1 funktioniert in jedem Programm.</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 ist von einem anderen Programm belegt oder wurde vom Desktop abgelehnt. Wählen Sie andere Tasten, oder weisen Sie den Befehl „%2“ in den Tastatureinstellungen Ihres Desktops zu.</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Dieser Desktop lässt Programme keine globalen Tastenkürzel festlegen. Weisen Sie den Befehl „%1“ in den Tastatureinstellungen Ihres Desktops zu.</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>Verlaufsordner…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>Verlaufsordner</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>Ordner des Programms verwenden</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>Verlauf aufbewahren…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Verlauf aufbewahren</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>Suchen dieses Computers aufbewahren:</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>Die Suchen eines älteren Monats von diesem Computer löschen (Dateien: %1)? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>Die Suchen von %1 älteren Monaten von diesem Computer löschen (Dateien: %2)? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>Begriffe - meistgesucht</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>Verlauf pausiert</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>Statistik der Suchbegriffe</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>Statistik exportieren…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Trends…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>„%1“ vergessen…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>Alle Suchen nach „%1“ aus %2 entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>Suchverlauf pausieren</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>Die Statistik aller Monate exportieren? Mit „Nein“ wird nur %1 exportiert.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>Tableiste unten</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Suche nach Begriffen</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>Suchbegriff(e):</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>Laden abbrechen</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Neue Anwendung</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. im Internet</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthTitles</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The name of a month in the month selector and the questions: %1 the month&apos;s name, %2 the year, %3 the month&apos;s number (use the ones your language needs).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>short, under a chart</comment>
        <extracomment>The short name of a month under a chart: %1 the month&apos;s short name, %2 the year, %3 the month&apos;s number (use the ones your language needs).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::OpenSearchDescription</name>
    <message>
        <source>This search engine cannot be added: %1</source>
        <extracomment>%1 is why, one of the texts that follow, which start in lower case.</extracomment>
        <translation>Diese Suchmaschine kann nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>die Datei ist keine OpenSearch-Beschreibung.</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>ihre Adresse enthält kein {searchTerms}, Ihre Suchbegriffe kämen also nicht bei ihr an.</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>die Beschreibung ist größer als 1 MB.</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>sie bietet keine Adresse für eine Ergebnisseite (keine Url vom Typ text/html).</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>ihre Adresse ist keine Webadresse: %1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>die Beschreibung ist kein wohlgeformtes XML: sie bricht in Zeile %1, Spalte %2 vor ihrem Ende ab.</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>die Beschreibung ist kein wohlgeformtes XML: sie enthält einen Fehler in Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>Wahrscheinlich steht ein „&amp;“ allein, wo XML „&amp;amp;“ verlangt.</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>ihre Adresse braucht den Parameter %1, den ein Tab nicht ausfüllen kann.</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>sie nimmt Ihre Suchbegriffe an %1 Stellen auf ({searchTerms} mehr als einmal), ein Tab füllt aber nur eine.</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>sie nimmt nur POST-Anfragen an und nennt kein Formularfeld (&lt;Param&gt;), das darin gesendet werden könnte.</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>sie nimmt Suchbegriffe in der Kodierung „%1“ an, die dieses System nicht kennt.</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>die Seite hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>Seite angehalten</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>Die Seite wurde angehalten: Ihr Prozess wurde beendet</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>Die Seite wurde angehalten: Ihrem Prozess ging der Speicher aus</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>Die Seite wurde angehalten: Ihr Prozess ist abgestürzt</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1, und das dreimal innerhalb einer Minute</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>Popup blockiert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Popup blockiert: %1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Popups von %1 erlauben</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>Private Sitzung</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>Schlüsselwort: %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>2. Begriffe - Top 20</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>3. Begriffe - Top 10</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>4. Begriffe - alphabetisch </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>1. Begriffe - meistgesucht</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatusBubble</name>
    <message>
        <source>Status</source>
        <comment>the bubble that shows a link&apos;s address or the page&apos;s loading</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Loading… %L1%</source>
        <extracomment>How much of the page has loaded, in percent.</extracomment>
        <translation>Wird geladen… %L1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Neue Anwendung</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>Tab hinzufügen</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>Tab löschen</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>Globale Tastenkürzel…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>Sie haben keine TABS eingerichtet!</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>Tab hinzufügen [max. = %L1]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>Tab bearbeiten</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>Tabname:</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>Geben Sie den Namen des Tabs ein, den Sie anlegen möchten.</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>Kopieren Sie die Webadresse genau so, wie unten beschrieben.</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Schlüsselwort:</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>Optional: ein Wort, das diese Suchmaschine auswählt, wie in „w lisbon“ oder „lisbon !w“.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>Klicken Sie auf „OK“, um einen neuen Tab hinzuzufügen.</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>Klicken Sie auf „OK“, um Ihre Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start IE</source>
        <extracomment>IE is Internet Explorer, the web browser.</extracomment>
        <translation>IE starten</translation>
    </message>
    <message>
        <source>Start Internet Explorer because it&apos;s faster.</source>
        <translation>Internet Explorer starten, weil er schneller ist.</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>HINWEIS:</translation>
    </message>
    <message>
        <source>When searching the address shoud contain a specific keyword. So, for example if you 
want to search with %1 the keyword is TEST and that address 
looks something like:</source>
        <extracomment>Each line is a paragraph of the note, which wraps them; the example address follows the last. %1 is the example site&apos;s host name. TEST stays as it is: it is the word a tab&apos;s address holds.</extracomment>
        <translation>Die Adresse muss an der Stelle der Suchbegriffe ein bestimmtes Wort enthalten: Wenn Sie zum Beispiel mit %1 suchen möchten, ist dieses Wort TEST, und die Adresse sieht etwa so aus:</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>Ein Schlüsselwort ist ein einzelnes Wort ohne Leerzeichen oder „!“.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>Das Schlüsselwort „%1“ wird bereits vom Tab „%2“ verwendet.</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>Diese Adresse enthält kein TEST, Ihre Suchbegriffe kommen also nicht bei der Suchmaschine an. Trotzdem übernehmen?</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>Die Höchstzahl von %Ln Tab ist erreicht.</numerusform>
            <numerusform>Die Höchstzahl von %Ln Tabs ist erreicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>Der Zeichensatz, in dem die Suchmaschine Suchbegriffe annimmt, so wie ihre Website ihn nennt (zum Beispiel EUC-KR oder windows-1251).</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>Per POST senden</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>Für Suchmaschinen, die eine Suche nur als POST-Anfrage eines Formulars annehmen.</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>POST-Daten</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>Die Felder des Formulars, die an die Adresse gesendet werden, mit TEST an der Stelle der Suchbegriffe, wie in q=TEST&amp;lang=en.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>Die Kodierung „%1“ ist diesem System nicht bekannt. Lassen Sie UTF-8 stehen, sofern die Website der Suchmaschine keine andere nennt.</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>„Per POST senden“ braucht Daten: die Felder des Formulars mit TEST an der Stelle der Suchbegriffe, zum Beispiel q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>Suchmaschinen</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabListFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why its search engine cannot be added.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: this file is neither a list of tabs nor an OpenSearch description.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1: Diese Datei ist weder eine Tab-Liste noch eine OpenSearch-Beschreibung.</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>%n Tab hinzugefügt</numerusform>
            <numerusform>%n Tabs hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>%n Tab hinzugefügt</numerusform>
            <numerusform>%n Tabs hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>, %n übersprungen (bereits in der Leiste)</numerusform>
            <numerusform>, %n übersprungen (bereits in der Leiste)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>, %n übersprungen (die Leiste fasst höchstens %1 Tabs)</numerusform>
            <numerusform>, %n übersprungen (die Leiste fasst höchstens %1 Tabs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>; %n Suchmaschine ohne ihr Schlüsselwort übernommen (von einem anderen Tab verwendet oder kein einzelnes Wort)</numerusform>
            <numerusform>; %n Suchmaschinen ohne ihre Schlüsselwörter übernommen (von einem anderen Tab verwendet oder kein einzelnes Wort)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>; %n Suchmaschine ohne ihr Schlüsselwort übernommen (von einem anderen Tab verwendet oder kein einzelnes Wort)</numerusform>
            <numerusform>; %n Suchmaschinen ohne ihre Schlüsselwörter übernommen (von einem anderen Tab verwendet oder kein einzelnes Wort)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The import&apos;s summary ends: %1 is all of it but the stop that ends the sentence.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>Suchen pro Monat</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>Meistgesuchte Begriffe pro Monat</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>Trendzahlen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>Wert unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>Suchen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1: %Ln Suche</numerusform>
            <numerusform>%1: %Ln Suchen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1, %2: %L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
</context>
</TS>
