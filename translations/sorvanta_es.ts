<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>Este sistema no conoce la codificación “%1”.</translation>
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
        <translation>La pestaña “%1” envía sus búsquedas como POST, pero no tiene un cuerpo que enviar. Asígnele uno en Editar pestaña, por ejemplo q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::AppSequence</name>
    <message>
        <source> (Private)</source>
        <extracomment>Ends the window&apos;s title while a private session is on; starts with a blank.</extracomment>
        <translation> (privado)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserKeys</name>
    <message>
        <source>Stop (Esc)</source>
        <comment>stops loading the page</comment>
        <translation>Detener la carga (Esc)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>%1 solicita mostrar notificaciones.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita conocer su ubicación.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita usar su micrófono.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita usar su cámara.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita usar su cámara y su micrófono.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita bloquear el puntero del ratón.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita compartir su pantalla.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita compartir su pantalla con el sonido.

¿Permitirlo?</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>No se puede confiar en el certificado de %1: %2

Alguien podría estar haciéndose pasar por este sitio. ¿Mostrar la página de todos modos?</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>Carga de la página</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Se cerró una ventana emergente. %1.</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>Abrir el enlace en el navegador del escritorio</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>Zoom %L1&#xa0;%</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Se salió de la pantalla completa. %1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>Comparar motores</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>Buscar las palabras clave con entre dos y cuatro motores, uno junto a otro:</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>Motores que comparar</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The chooser&apos;s confirm button: search the ticked engines side by side.</extracomment>
        <translation>Comparar</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePane</name>
    <message>
        <source>Close this pane</source>
        <translation>Cerrar este panel</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>Terminar la comparación</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>No se pudo abrir ningún navegador junto al primero.</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>Página web de %1</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>Mostrar los paneles uno encima de otro</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>Mostrar los paneles uno junto a otro</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareRoom</name>
    <message>
        <source>Compare…</source>
        <extracomment>Tab bar menu item: search several engines side by side.</extracomment>
        <translation>Comparar…</translation>
    </message>
</context>
<context>
    <name>sorvanta::ContextSearch</name>
    <message>
        <source>Search &quot;%1&quot; with %2</source>
        <extracomment>An entry of the page&apos;s menu: %1 is the selected text, %2 the caption of the engine&apos;s tab.</extracomment>
        <translation>Buscar “%1” con %2</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>Añadir “%1” como motor de búsqueda…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>no es el complemento del navegador</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>No se pudo iniciar el navegador.
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>El navegador aún se está iniciando.</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>%1 quiere descargar %2. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>%1 quiere descargar varios archivos. ¿Guardarlos?</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>el servidor envió menos de lo anunciado</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>el servidor la redirigió a otro sitio</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1&#xa0;%</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>No se pueden guardar descargas en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>Descargando “%1”… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Descargando “%1”…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>se canceló</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>Falló la descarga de “%1”: %2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>Falló la descarga de “%1”: no se puede llamar %2: %3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>“%1” se guardó en %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>Buscar con %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>Editar pestaña…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>Exportar pestañas…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>Importar pestañas…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>No se pudo obtener la descripción del motor de búsqueda %1: %2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>Exportar pestañas</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Listas de pestañas (*.ini);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>Importar pestañas</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Listas de pestañas y descripciones de motores de búsqueda (*.ini *.xml *.osdx);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>Un error inesperado detuvo esta acción.</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>No se puede reescribir %1: %2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>al releerla, la copia es distinta</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>Barra de búsqueda</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Buscar en la página</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>%L1 de %L2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>Mostrar Sorvanta</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>Buscar el texto seleccionado</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>Mostrar Sorvanta:</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>Buscar el texto seleccionado:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Sin atajo. Puede asignar el comando “%1” a unas teclas en la configuración del teclado de su escritorio.</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>%1 funciona en todos los programas.</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 lo usa otro programa o el escritorio lo rechazó. Elija otras teclas o asigne el comando “%2” en la configuración del teclado de su escritorio.</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Este escritorio no permite que los programas definan atajos globales. Asigne el comando “%1” en la configuración del teclado de su escritorio.</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>Carpeta del historial…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>Carpeta del historial</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>Usar la carpeta del programa</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>Conservar el historial…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Conservar el historial</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>Conservar las búsquedas de este equipo durante:</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>¿Eliminar de este equipo las búsquedas de 1 mes anterior (archivos: %1)? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>¿Eliminar de este equipo las búsquedas de %1 meses anteriores (archivos: %2)? No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>Palabras - más buscadas</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>Historial en pausa</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>Estadísticas de palabras clave</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>Exportar estadísticas…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Tendencias…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>Olvidar “%1”…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>¿Quitar todas las búsquedas de “%1” de %2? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>Pausar el historial de palabras clave</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>¿Exportar las estadísticas de todos los meses? “No” exporta solo %1.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Exportar estadísticas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>Pestañas abajo</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Búsqueda por palabras clave</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>Palabras clave:</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>Detener la carga</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Nueva aplicación</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. en línea</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mes</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Tendencias</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthTitles</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The name of a month in the month selector and the questions: %1 the month&apos;s name, %2 the year, %3 the month&apos;s number (use the ones your language needs).</extracomment>
        <translation>%1 de %2</translation>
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
        <translation>No se puede añadir este motor de búsqueda: %1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>el archivo no es una descripción OpenSearch.</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>su dirección no contiene {searchTerms}, así que sus palabras clave no podrían llegar a él.</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>la descripción ocupa más de 1 MB.</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>no ofrece ninguna dirección para una página de resultados (ninguna Url de tipo text/html).</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>su dirección no es una dirección web: %1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>la descripción no es XML bien formado: se interrumpe en la línea %1, columna %2, antes de su final.</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>la descripción no es XML bien formado: tiene un error en la línea %1, columna %2.</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>La causa probable es un “&amp;” suelto donde XML exige “&amp;amp;”.</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>su dirección necesita el parámetro %1, que una pestaña no puede rellenar.</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>recibe sus palabras clave en %1 lugares ({searchTerms} más de una vez), y una pestaña solo rellena uno.</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>solo acepta peticiones POST y no indica ningún campo de formulario (&lt;Param&gt;) que enviar en ellas.</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>recibe las palabras clave en la codificación “%1”, que este sistema no conoce.</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>la página no respondió</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>Página detenida</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>Recargar</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>La página se detuvo: su proceso fue terminado</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>La página se detuvo: su proceso se quedó sin memoria</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>La página se detuvo: su proceso falló</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1, y se detuvo tres veces en un minuto</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>Ventana emergente bloqueada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Ventana emergente bloqueada: %1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Permitir ventanas emergentes de %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>Sesión privada</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>Palabra clave: %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>2. Palabras - top 20</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>3. Palabras - top 10</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>4. Palabras - de A a Z </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>1. Palabras - más buscadas</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatusBubble</name>
    <message>
        <source>Status</source>
        <comment>the bubble that shows a link&apos;s address or the page&apos;s loading</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Loading… %L1%</source>
        <extracomment>How much of the page has loaded, in percent.</extracomment>
        <translation>Cargando… %L1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Nueva aplicación</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>Añadir pestaña</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>Eliminar pestaña</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>Atajos globales…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>¡No tiene ninguna PESTAÑA configurada!</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>Añadir pestaña [máx. = %L1]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>Editar pestaña</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>Escriba el nombre de la pestaña que quiere crear.</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>Copie la dirección web exactamente como se indica abajo.</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Palabra clave:</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>Opcional: una palabra que elige este motor, como en “w lisbon” o “lisbon !w”.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>Haga clic en Aceptar para añadir una pestaña nueva.</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>Haga clic en Aceptar para conservar los cambios.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start IE</source>
        <extracomment>IE is Internet Explorer, the web browser.</extracomment>
        <translation>Abrir IE</translation>
    </message>
    <message>
        <source>Start Internet Explorer because it&apos;s faster.</source>
        <translation>Abrir Internet Explorer, porque es más rápido.</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>NOTA:</translation>
    </message>
    <message>
        <source>When searching the address shoud contain a specific keyword. So, for example if you 
want to search with %1 the keyword is TEST and that address 
looks something like:</source>
        <extracomment>Each line is a paragraph of the note, which wraps them; the example address follows the last. %1 is the example site&apos;s host name. TEST stays as it is: it is the word a tab&apos;s address holds.</extracomment>
        <translation>Para buscar, la dirección debe contener una palabra clave concreta. Por ejemplo, si quiere buscar con %1, la palabra clave es TEST y la dirección se parece a esta:</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>Una palabra clave es una sola palabra, sin espacios ni “!”.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>La pestaña “%2” ya usa la palabra clave “%1”.</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>Esta dirección no contiene TEST, así que sus palabras clave no llegarán al motor. ¿Conservarla de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>Se alcanzó el máximo de %Ln pestaña.</numerusform>
            <numerusform>Se alcanzó el máximo de %Ln pestañas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>El juego de caracteres en el que el motor recibe las palabras clave, tal como lo llama su sitio (por ejemplo EUC-KR o windows-1251).</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>Enviar como POST</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>Para motores que solo aceptan una búsqueda como petición POST de un formulario.</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>Cuerpo POST</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>Los campos del formulario que se envían a la dirección, con TEST donde van las palabras clave, como en q=TEST&amp;lang=en.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>Este sistema no conoce la codificación “%1”. Deje UTF-8, a menos que el sitio del motor indique otra.</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>“Enviar como POST” necesita un cuerpo: los campos del formulario con TEST donde van las palabras clave, por ejemplo q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>Motores de búsqueda</translation>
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
        <translation>%1: este archivo no es una lista de pestañas ni una descripción OpenSearch.</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>%n pestaña añadida</numerusform>
            <numerusform>%n pestañas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>%n pestaña añadida</numerusform>
            <numerusform>%n pestañas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>, %n omitida (ya estaba en la barra)</numerusform>
            <numerusform>, %n omitidas (ya estaban en la barra)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>, %n omitida (la barra admite como máximo %1 pestañas)</numerusform>
            <numerusform>, %n omitidas (la barra admite como máximo %1 pestañas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>; %n motor conservado sin su palabra clave (la usa otra pestaña o no es una sola palabra)</numerusform>
            <numerusform>; %n motores conservados sin sus palabras clave (las usa otra pestaña o no son una sola palabra)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>; %n motor conservado sin su palabra clave (la usa otra pestaña o no es una sola palabra)</numerusform>
            <numerusform>; %n motores conservados sin sus palabras clave (las usa otra pestaña o no son una sola palabra)</numerusform>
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
        <translation>Tendencias</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>Búsquedas por mes</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>Palabras clave más buscadas por mes</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>Cifras de las tendencias</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>Cifra bajo el puntero</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>Búsquedas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1: %Ln búsqueda</numerusform>
            <numerusform>%1: %Ln búsquedas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1, %2: %L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
</context>
</TS>
