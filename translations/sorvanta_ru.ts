<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>Кодировка «%1» неизвестна этой системе.</translation>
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
        <translation>Вкладка «%1» отправляет поиск методом POST, но у неё нет тела запроса. Задайте его в окне «Изменить вкладку», например q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::AppSequence</name>
    <message>
        <source> (Private)</source>
        <extracomment>Ends the window&apos;s title while a private session is on; starts with a blank.</extracomment>
        <translation> (приватно)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserKeys</name>
    <message>
        <source>Stop (Esc)</source>
        <comment>stops loading the page</comment>
        <translation>Остановить загрузку (Esc)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает разрешение показывать уведомления.

Разрешить?</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает доступ к вашему местоположению.

Разрешить?</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает доступ к вашему микрофону.

Разрешить?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает доступ к вашей камере.

Разрешить?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает доступ к вашей камере и микрофону.

Разрешить?</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает захват указателя мыши.

Разрешить?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает разрешение на демонстрацию вашего экрана.

Разрешить?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 запрашивает разрешение на демонстрацию вашего экрана со звуком.

Разрешить?</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>Сертификату %1 нельзя доверять: %2

Возможно, кто-то выдаёт себя за этот сайт. Всё равно показать страницу?</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>Загрузка страницы</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Всплывающее окно закрылось. %1.</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>Открыть ссылку в браузере рабочего стола</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>Масштаб %L1&#xa0;%</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Полноэкранный режим завершён. %1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>Сравнение поисковых систем</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>Искать ключевые слова сразу в двух, трёх или четырёх поисковых системах, расположив их рядом:</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>Поисковые системы для сравнения</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The chooser&apos;s confirm button: search the ticked engines side by side.</extracomment>
        <translation>Сравнить</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePane</name>
    <message>
        <source>Close this pane</source>
        <translation>Закрыть эту панель</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>Завершить сравнение</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>Не удалось открыть браузер рядом с первым.</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>Веб-страница — %1</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>Расположить панели сверху вниз</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>Расположить панели рядом</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareRoom</name>
    <message>
        <source>Compare…</source>
        <extracomment>Tab bar menu item: search several engines side by side.</extracomment>
        <translation>Сравнить…</translation>
    </message>
</context>
<context>
    <name>sorvanta::ContextSearch</name>
    <message>
        <source>Search &quot;%1&quot; with %2</source>
        <extracomment>An entry of the page&apos;s menu: %1 is the selected text, %2 the caption of the engine&apos;s tab.</extracomment>
        <translation>Искать «%1» в %2</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>Добавить «%1» как поисковую систему…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>это не модуль браузера</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>Не удалось запустить браузер.
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>Браузер ещё запускается.</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>%1 хочет загрузить %2. Сохранить?</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>%1 хочет загрузить несколько файлов. Сохранить их?</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>сервер прислал меньше, чем объявил</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>сервер перенаправил её на другой сайт</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1&#xa0;%</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>Не удаётся сохранять загрузки в папку %1: %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>Загрузка «%1»… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Загрузка «%1»…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>она была отменена</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>Не удалось загрузить «%1»: %2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>Не удалось загрузить «%1»: не получается назвать файл %2: %3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>«%1» сохранён в %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>Искать в %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>Изменить вкладку…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>Экспортировать вкладки…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>Импортировать вкладки…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>Не удалось получить описание поисковой системы %1: %2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>Экспорт вкладок</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Списки вкладок (*.ini);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>Импорт вкладок</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Списки вкладок и описания поисковых систем (*.ini *.xml *.osdx);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>Непредвиденная ошибка прервала это действие.</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>Не удаётся перезаписать %1: %2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>копия при повторном чтении отличается</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Не удаётся удалить %1: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>Панель поиска</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Найти на странице</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>Совпадения</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Закрыть панель поиска</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>%L1 из %L2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>Показать Sorvanta</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>Искать выделенный текст</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>Показать Sorvanta:</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>Искать выделенный текст:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Сочетание не задано. Команду «%1» можно назначить в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>%1 работает во всех программах.</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 занято другой программой или отклонено рабочим столом. Выберите другие клавиши или назначьте команду «%2» в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Этот рабочий стол не позволяет программам задавать глобальные сочетания клавиш. Назначьте команду «%1» в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>Папка истории…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>Папка истории</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>Использовать папку программы</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>Срок хранения истории…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>%1 мес.</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Срок хранения истории</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>Сколько хранить поиски с этого компьютера:</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>Удалить с этого компьютера поиски за 1 более старый месяц (файлов: %1)? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>Удалить с этого компьютера поиски за более старые месяцы (месяцев: %1, файлов: %2)? Это действие нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>Запросы - частые</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>История приостановлена</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>Статистика запросов</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>Экспортировать статистику…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Тенденции…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>Забыть «%1»…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>Удалить все поиски «%1» за %2? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>Приостановить историю запросов</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>Экспортировать статистику за все месяцы? «Нет» — только за %1.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Экспорт статистики</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>Вкладки внизу</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Поиск по ключевым словам</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>Ключевые слова:</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>Остановить загрузку</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Новое приложение</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. в интернете</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Месяц</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Тенденции</translation>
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
        <translation>Эту поисковую систему нельзя добавить: %1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>файл не является описанием OpenSearch.</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>в её адресе нет {searchTerms}, поэтому ваш запрос не сможет до неё дойти.</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>описание больше 1 МБ.</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>в нём нет адреса страницы результатов (нет Url типа text/html).</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>её адрес не является веб-адресом: %1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>описание не является корректным XML: оно обрывается в строке %1, столбце %2, не дойдя до конца.</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>описание не является корректным XML: в нём ошибка в строке %1, столбце %2.</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>Вероятная причина — знак «&amp;», записанный как есть там, где XML требует «&amp;amp;».</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>её адресу нужен параметр %1, который вкладка не может заполнить.</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>она ждёт ключевые слова в нескольких местах (мест: %1, {searchTerms} встречается больше одного раза), а вкладка заполняет только одно.</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>она принимает только запросы POST и не называет ни одного поля формы (&lt;Param&gt;), которое в них отправлять.</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>она принимает ключевые слова в кодировке «%1», которую эта система не знает.</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>страница не ответила</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>Страница остановлена</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>Перезагрузить</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>Страница остановлена: её процесс был завершён</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>Страница остановлена: её процессу не хватило памяти</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>Страница остановлена: её процесс аварийно завершился</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1, и это уже третья остановка за минуту</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>Всплывающее окно заблокировано</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Всплывающее окно заблокировано: %1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Разрешить всплывающие окна с %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>Приватный сеанс</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>Ключевое слово: %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>2. Запросы - первые 20</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>3. Запросы - первые 10</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>4. Запросы - от А до Я </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>1. Запросы - частые</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatusBubble</name>
    <message>
        <source>Status</source>
        <comment>the bubble that shows a link&apos;s address or the page&apos;s loading</comment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Loading… %L1%</source>
        <extracomment>How much of the page has loaded, in percent.</extracomment>
        <translation>Загрузка… %L1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Подсказки</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Новое приложение</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>Добавить вкладку</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>Удалить вкладку</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>Глобальные сочетания клавиш…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>У вас не настроено ни одной ВКЛАДКИ!</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>Добавить вкладку [макс. = %L1]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>Изменить вкладку</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>Введите имя создаваемой вкладки.</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>Скопируйте веб-адрес точно так, как описано ниже.</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Ключевое слово:</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>Необязательно: слово, которое выбирает эту поисковую систему, как в «w lisbon» или «lisbon !w».</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>Нажмите «OK», чтобы добавить новую вкладку.</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>Нажмите «OK», чтобы сохранить изменения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start IE</source>
        <extracomment>IE is Internet Explorer, the web browser.</extracomment>
        <translation>Запуск IE</translation>
    </message>
    <message>
        <source>Start Internet Explorer because it&apos;s faster.</source>
        <translation>Запустить Internet Explorer, потому что он быстрее.</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>ВАЖНО:</translation>
    </message>
    <message>
        <source>When searching the address shoud contain a specific keyword. So, for example if you 
want to search with %1 the keyword is TEST and that address 
looks something like:</source>
        <extracomment>Each line is a paragraph of the note, which wraps them; the example address follows the last. %1 is the example site&apos;s host name. TEST stays as it is: it is the word a tab&apos;s address holds.</extracomment>
        <translation>Для поиска адрес должен содержать особое ключевое слово. Например, если вы хотите искать через %1, ключевое слово — TEST, а адрес выглядит примерно так:</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>Ключевое слово — это одно слово без пробелов и знака «!».</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>Ключевое слово «%1» уже использует вкладка «%2».</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>В этом адресе нет TEST, поэтому ваш запрос не дойдёт до поисковой системы. Всё равно оставить его?</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>Достигнут предел в %Ln вкладку.</numerusform>
            <numerusform>Достигнут предел в %Ln вкладки.</numerusform>
            <numerusform>Достигнут предел в %Ln вкладок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>Набор символов, в котором поисковая система принимает ключевые слова, как он назван на её сайте (например, EUC-KR или windows-1251).</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>Отправлять методом POST</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>Для поисковых систем, которые принимают поиск только как POST-запрос формы.</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>Тело POST-запроса</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>Поля формы, отправляемые по адресу, с TEST на месте ключевых слов, как в q=TEST&amp;lang=en.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>Кодировка «%1» неизвестна этой системе. Оставьте UTF-8, если на сайте поисковой системы не указана другая.</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>Для отправки методом POST нужно тело запроса: поля формы с TEST на месте ключевых слов, например q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>Поисковые системы</translation>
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
        <translation>%1: этот файл не является ни списком вкладок, ни описанием OpenSearch.</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>Добавлена %n вкладка</numerusform>
            <numerusform>Добавлено %n вкладки</numerusform>
            <numerusform>Добавлено %n вкладок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>Добавлена %n вкладка</numerusform>
            <numerusform>Добавлено %n вкладки</numerusform>
            <numerusform>Добавлено %n вкладок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>, %n пропущена (уже есть на панели)</numerusform>
            <numerusform>, %n пропущены (уже есть на панели)</numerusform>
            <numerusform>, %n пропущено (уже есть на панели)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>, %n пропущена (на панели помещается не более %1 вкладок)</numerusform>
            <numerusform>, %n пропущены (на панели помещается не более %1 вкладок)</numerusform>
            <numerusform>, %n пропущено (на панели помещается не более %1 вкладок)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>; %n поисковая система сохранена без ключевого слова (оно занято другой вкладкой или не является одним словом)</numerusform>
            <numerusform>; %n поисковые системы сохранены без ключевых слов (они заняты другими вкладками или не являются одним словом)</numerusform>
            <numerusform>; %n поисковых систем сохранено без ключевых слов (они заняты другими вкладками или не являются одним словом)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>; %n поисковая система сохранена без ключевого слова (оно занято другой вкладкой или не является одним словом)</numerusform>
            <numerusform>; %n поисковые системы сохранены без ключевых слов (они заняты другими вкладками или не являются одним словом)</numerusform>
            <numerusform>; %n поисковых систем сохранено без ключевых слов (они заняты другими вкладками или не являются одним словом)</numerusform>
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
        <translation>Тенденции</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>Число поисков по месяцам</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>Самые частые запросы по месяцам</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>Данные тенденций</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>Значение под указателем</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>Поиски</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1: %Ln поиск</numerusform>
            <numerusform>%1: %Ln поиска</numerusform>
            <numerusform>%1: %Ln поисков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1, %2: %L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
</context>
</TS>
