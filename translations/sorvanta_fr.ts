<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>L’encodage «&#xa0;%1&#xa0;» n’est pas connu de ce système.</translation>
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
        <translation>L’onglet «&#xa0;%1&#xa0;» envoie ses recherches en POST mais n’a aucun corps à envoyer. Donnez-lui-en un dans Modifier l’onglet, par exemple q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::AppSequence</name>
    <message>
        <source> (Private)</source>
        <extracomment>Ends the window&apos;s title while a private session is on; starts with a blank.</extracomment>
        <translation> (privé)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserKeys</name>
    <message>
        <source>Stop (Esc)</source>
        <comment>stops loading the page</comment>
        <translation>Arrêter le chargement (Échap)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>%1 demande à afficher des notifications.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 demande à connaître votre position.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 demande à utiliser votre microphone.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 demande à utiliser votre caméra.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 demande à utiliser votre caméra et votre microphone.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 demande à verrouiller le pointeur de votre souris.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 demande à partager votre écran.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 demande à partager votre écran, son compris.

L’autoriser&#xa0;?</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>Le certificat de %1 n’est pas digne de confiance&#xa0;: %2

Quelqu’un se fait peut-être passer pour ce site. Afficher la page quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>Chargement de la page</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Une fenêtre contextuelle s’est fermée. %1.</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>Ouvrir le lien dans le navigateur du bureau</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>Zoom %L1&#xa0;%</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Plein écran quitté. %1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>Comparer des moteurs</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>Rechercher les mots-clés avec deux à quatre moteurs, côte à côte&#xa0;:</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>Moteurs à comparer</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The chooser&apos;s confirm button: search the ticked engines side by side.</extracomment>
        <translation>Comparer</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePane</name>
    <message>
        <source>Close this pane</source>
        <translation>Fermer ce volet</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>Terminer la comparaison</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>Aucun navigateur n’a pu être ouvert à côté du premier.</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>Page web de %1</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>Afficher les volets les uns au-dessus des autres</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>Afficher les volets côte à côte</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareRoom</name>
    <message>
        <source>Compare…</source>
        <extracomment>Tab bar menu item: search several engines side by side.</extracomment>
        <translation>Comparer…</translation>
    </message>
</context>
<context>
    <name>sorvanta::ContextSearch</name>
    <message>
        <source>Search &quot;%1&quot; with %2</source>
        <extracomment>An entry of the page&apos;s menu: %1 is the selected text, %2 the caption of the engine&apos;s tab.</extracomment>
        <translation>Rechercher «&#xa0;%1&#xa0;» avec %2</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>Ajouter «&#xa0;%1&#xa0;» comme moteur de recherche…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>ce n’est pas le module du navigateur</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>Le navigateur n’a pas pu démarrer.
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>Le navigateur est encore en train de démarrer.</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>%1 veut télécharger %2. L’enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>%1 veut télécharger plusieurs fichiers. Les enregistrer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>le serveur a envoyé moins que ce qu’il avait annoncé</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>le serveur l’a redirigé vers un autre site</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1&#xa0;%</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>Impossible d’enregistrer les téléchargements dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>Téléchargement de «&#xa0;%1&#xa0;»… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Téléchargement de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>il a été annulé</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>Échec du téléchargement de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>Échec du téléchargement de «&#xa0;%1&#xa0;»&#xa0;: impossible de le nommer %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>«&#xa0;%1&#xa0;» enregistré dans %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>Rechercher avec %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>Modifier l’onglet…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>Exporter les onglets…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>Importer des onglets…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>La description du moteur de recherche %1 n’a pas pu être récupérée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>Exporter les onglets</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Listes d’onglets (*.ini);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>Importer des onglets</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Listes d’onglets et descriptions de moteurs de recherche (*.ini *.xml *.osdx);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>Une erreur inattendue a interrompu cette action.</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>Impossible de réécrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>la copie relue est différente</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Rechercher dans la page</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>%L1 sur %L2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>Afficher Sorvanta</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>Rechercher le texte sélectionné</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>Afficher Sorvanta&#xa0;:</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>Rechercher le texte sélectionné&#xa0;:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Aucun raccourci. Vous pouvez associer la commande «&#xa0;%1&#xa0;» à des touches dans les paramètres du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>%1 fonctionne dans tous les programmes.</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 est déjà pris par un autre programme ou a été refusé par le bureau. Choisissez d’autres touches, ou associez la commande «&#xa0;%2&#xa0;» à des touches dans les paramètres du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Ce bureau ne permet pas aux programmes de définir des raccourcis globaux. Associez la commande «&#xa0;%1&#xa0;» à des touches dans les paramètres du clavier de votre bureau.</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>Dossier de l’historique…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>Dossier de l’historique</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>Utiliser le dossier du programme</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>Conserver l’historique…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Pour toujours</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Conserver l’historique</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>Conserver les recherches de cet ordinateur pendant&#xa0;:</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>Supprimer de cet ordinateur les recherches d’un mois plus ancien (fichiers&#xa0;: %1)&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>Supprimer de cet ordinateur les recherches de %1 mois plus anciens (fichiers&#xa0;: %2)&#xa0;? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>Mots-clés - fréquents</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>Historique en pause</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>Statistiques des mots-clés</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>Exporter les statistiques…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Tendances…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>Oublier «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>Supprimer toutes les recherches de «&#xa0;%1&#xa0;» effectuées en %2&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>Suspendre l’historique des mots-clés</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>Exporter les statistiques de tous les mois&#xa0;? «&#xa0;Non&#xa0;» n’exporte que %1.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Exporter les statistiques</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>Barre d’onglets en bas</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Recherche par mots-clés</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>Mot(s)-clé(s)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>Arrêter le chargement</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Nouvelle application</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. en ligne</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Tendances</translation>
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
        <translation>Ce moteur de recherche ne peut pas être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>le fichier n’est pas une description OpenSearch.</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>son adresse ne contient pas {searchTerms}, vos mots-clés ne pourraient donc pas lui parvenir.</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>la description dépasse 1&#xa0;Mo.</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>il ne propose aucune adresse de page de résultats (aucune Url de type text/html).</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>son adresse n’est pas une adresse web&#xa0;: %1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>la description n’est pas du XML bien formé&#xa0;: elle s’interrompt à la ligne %1, colonne %2, avant sa fin.</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>la description n’est pas du XML bien formé&#xa0;: elle contient une erreur à la ligne %1, colonne %2.</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>La cause probable est un «&#xa0;&amp;&#xa0;» écrit seul là où XML exige «&#xa0;&amp;amp;&#xa0;».</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>son adresse exige le paramètre %1, qu’un onglet ne peut pas renseigner.</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>il reçoit vos mots-clés à %1 endroits ({searchTerms} plus d’une fois), et un onglet n’en remplit qu’un.</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>il n’accepte que des requêtes POST et ne nomme aucun champ de formulaire (&lt;Param&gt;) à y envoyer.</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>il reçoit les mots-clés dans l’encodage «&#xa0;%1&#xa0;», que ce système ne connaît pas.</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>la page n’a pas répondu</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>Page arrêtée</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>La page s’est arrêtée&#xa0;: son processus a été tué</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>La page s’est arrêtée&#xa0;: son processus a manqué de mémoire</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>La page s’est arrêtée&#xa0;: son processus a planté</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1, et elle s’est arrêtée trois fois en une minute</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>Fenêtre contextuelle bloquée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Fenêtre contextuelle bloquée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Autoriser les fenêtres contextuelles de %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>Session privée</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>Mot-clé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>2. Mots-clés - top 20</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>3. Mots-clés - top 10</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>4. Mots-clés - de A à Z </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>1. Mots-clés - fréquents</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatusBubble</name>
    <message>
        <source>Status</source>
        <comment>the bubble that shows a link&apos;s address or the page&apos;s loading</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>Loading… %L1%</source>
        <extracomment>How much of the page has loaded, in percent.</extracomment>
        <translation>Chargement… %L1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Nouvelle application</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>Ajouter un onglet</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>Supprimer l’onglet</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>Raccourcis globaux…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>Vous n’avez configuré aucun ONGLET&#xa0;!</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>Ajouter un onglet [max. = %L1]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>Modifier l’onglet</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>Saisissez le nom de l’onglet à créer.</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>Copiez l’adresse web exactement comme indiqué ci-dessous.</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Mot-clé&#xa0;:</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>Facultatif&#xa0;: un mot qui choisit ce moteur, comme dans «&#xa0;w lisbon&#xa0;» ou «&#xa0;lisbon !w&#xa0;».</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>Cliquez sur OK pour ajouter un nouvel onglet.</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>Cliquez sur OK pour conserver vos modifications.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start IE</source>
        <extracomment>IE is Internet Explorer, the web browser.</extracomment>
        <translation>Lancer IE</translation>
    </message>
    <message>
        <source>Start Internet Explorer because it&apos;s faster.</source>
        <translation>Lancer Internet Explorer, car il est plus rapide.</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>NOTE&#xa0;:</translation>
    </message>
    <message>
        <source>When searching the address shoud contain a specific keyword. So, for example if you 
want to search with %1 the keyword is TEST and that address 
looks something like:</source>
        <extracomment>Each line is a paragraph of the note, which wraps them; the example address follows the last. %1 is the example site&apos;s host name. TEST stays as it is: it is the word a tab&apos;s address holds.</extracomment>
        <translation>Pour la recherche, l’adresse doit contenir un mot-clé précis. Par exemple, si vous voulez chercher avec %1, le mot-clé est TEST et l’adresse ressemble à ceci&#xa0;:</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>Un mot-clé est un seul mot, sans espace ni «&#xa0;!&#xa0;».</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>Le mot-clé «&#xa0;%1&#xa0;» est déjà utilisé par l’onglet «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>Cette adresse ne contient pas TEST, vos mots-clés n’atteindront donc pas le moteur. La garder quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>Le maximum de %Ln onglet est atteint.</numerusform>
            <numerusform>Le maximum de %Ln onglets est atteint.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>Le jeu de caractères dans lequel le moteur reçoit les mots-clés, tel que son site le nomme (par exemple EUC-KR ou windows-1251).</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>Envoyer en POST</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>Pour les moteurs qui n’acceptent une recherche que sous forme de requête POST d’un formulaire.</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>Corps POST</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>Les champs du formulaire envoyés à l’adresse, avec TEST à la place des mots-clés, comme dans q=TEST&amp;lang=en.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>L’encodage «&#xa0;%1&#xa0;» n’est pas connu de ce système. Laissez UTF-8, sauf si le site du moteur en indique un autre.</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>«&#xa0;Envoyer en POST&#xa0;» exige un corps&#xa0;: les champs du formulaire avec TEST à la place des mots-clés, par exemple q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>Moteurs de recherche</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabListFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why its search engine cannot be added.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: this file is neither a list of tabs nor an OpenSearch description.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1&#xa0;: ce fichier n’est ni une liste d’onglets ni une description OpenSearch.</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>%n onglet ajouté</numerusform>
            <numerusform>%n onglets ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>%n onglet ajouté</numerusform>
            <numerusform>%n onglets ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>, %n ignoré (déjà dans la barre)</numerusform>
            <numerusform>, %n ignorés (déjà dans la barre)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>, %n ignoré (la barre contient au plus %1 onglets)</numerusform>
            <numerusform>, %n ignorés (la barre contient au plus %1 onglets)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>&#xa0;; %n moteur conservé sans son mot-clé (utilisé par un autre onglet, ou pas un seul mot)</numerusform>
            <numerusform>&#xa0;; %n moteurs conservés sans leur mot-clé (utilisé par un autre onglet, ou pas un seul mot)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>&#xa0;; %n moteur conservé sans son mot-clé (utilisé par un autre onglet, ou pas un seul mot)</numerusform>
            <numerusform>&#xa0;; %n moteurs conservés sans leur mot-clé (utilisé par un autre onglet, ou pas un seul mot)</numerusform>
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
        <translation>Tendances</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>Recherches par mois</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>Mots-clés les plus recherchés par mois</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>Chiffres des tendances</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>Valeur sous le pointeur</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>Recherches</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %Ln recherche</numerusform>
            <numerusform>%1&#xa0;: %Ln recherches</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1, %2&#xa0;: %L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
</context>
</TS>
