<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>این سیستم کدگذاری «%1» را نمی‌شناسد.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SearchRequest</name>
    <message>
        <source>The tab &quot;%1&quot; sends its searches as POST but has no body to send. Give it one in Edit Tab, for example q=TEST.</source>
        <translation>زبانهٔ «%1» جستجوهایش را با POST می‌فرستد، اما بدنه‌ای برای فرستادن ندارد. در «ویرایش زبانه» بدنه‌ای برایش تعیین کنید، برای نمونه q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::AppSequence</name>
    <message>
        <source> (Private)</source>
        <extracomment>Ends the window&apos;s title while a private session is on; starts with a blank.</extracomment>
        <translation> (خصوصی)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserKeys</name>
    <message>
        <source>Stop (Esc)</source>
        <comment>stops loading the page</comment>
        <translation>توقف بارگذاری (Esc)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد اعلان نشان دهد.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد موقعیت مکانی شما را بداند.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد از میکروفون شما استفاده کند.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد از دوربین شما استفاده کند.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد از دوربین و میکروفون شما استفاده کند.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد نشانگر ماوس شما را قفل کند.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد صفحه‌نمایش شما را هم‌رسانی کند.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد صفحه‌نمایش شما را همراه با صدایش هم‌رسانی کند.

اجازه داده شود؟</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>گواهی %1 قابل اعتماد نیست: %2

شاید کسی خود را به‌جای این وب‌سایت جا زده باشد. با این حال صفحه نمایش داده شود؟</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>بارگذاری صفحه</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>یک پنجرهٔ بازشو بسته شد. %1.</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>باز کردن پیوند در مرورگر میزکار</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>بزرگ‌نمایی %L1٪</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>حالت تمام‌صفحه پایان یافت. %1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>مقایسهٔ موتورهای جستجو</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>جستجوی کلیدواژه‌ها با دو تا چهار موتور جستجو، در کنار هم:</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>موتورهای جستجو برای مقایسه</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The chooser&apos;s confirm button: search the ticked engines side by side.</extracomment>
        <translation>مقایسه</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePane</name>
    <message>
        <source>Close this pane</source>
        <translation>بستن این قاب</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>پایان مقایسه</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>هیچ مرورگری در کنار مرورگر نخست باز نشد.</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>صفحهٔ وب %1</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>نمایش قاب‌ها زیر هم</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>نمایش قاب‌ها کنار هم</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareRoom</name>
    <message>
        <source>Compare…</source>
        <extracomment>Tab bar menu item: search several engines side by side.</extracomment>
        <translation>مقایسه…</translation>
    </message>
</context>
<context>
    <name>sorvanta::ContextSearch</name>
    <message>
        <source>Search &quot;%1&quot; with %2</source>
        <extracomment>An entry of the page&apos;s menu: %1 is the selected text, %2 the caption of the engine&apos;s tab.</extracomment>
        <translation>جستجوی «%1» با %2</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>افزودن «%1» به‌عنوان موتور جستجو…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>افزونهٔ مرورگر نیست</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>مرورگر راه‌اندازی نشد.
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>مرورگر هنوز در حال راه‌اندازی است.</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد %2 را بارگیری کند. ذخیره شود؟</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>%1 می‌خواهد چند پرونده را بارگیری کند. ذخیره شوند؟</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>سرور کمتر از آنچه اعلام کرده بود فرستاد</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>سرور آن را به وب‌سایت دیگری فرستاد</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1٪</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>نمی‌توان بارگیری‌ها را در پوشهٔ %1 ذخیره کرد: %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>در حال بارگیری «%1»… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>در حال بارگیری «%1»…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>لغو شد</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>بارگیری «%1» ناموفق بود: %2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>بارگیری «%1» ناموفق بود: نمی‌توان نامش را %2 گذاشت: %3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>بارگیری</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>«%1» در %2 ذخیره شد</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>جستجو با %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>ویرایش زبانه…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>صدور زبانه‌ها…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>ورود زبانه‌ها…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>توصیف موتور جستجوی %1 دریافت نشد: %2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>صدور زبانه‌ها</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>فهرست‌های زبانه (*.ini);;همهٔ پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>ورود زبانه‌ها</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>فهرست‌های زبانه و توصیف‌های موتور جستجو (*.ini *.xml *.osdx);;همهٔ پرونده‌ها (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>خطایی غیرمنتظره این کار را متوقف کرد.</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>نوشتن در %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>باز کردن %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>خواندن %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>ساختن %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>نوشتن در %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>بازنویسی %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>رونوشت هنگام بازخوانی متفاوت است</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>نوشتن %1 ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>حذف %1 ممکن نیست: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>نوار یافتن</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>یافتن در صفحه</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>موارد یافته‌شده</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>بستن نوار یافتن</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>بستن (Esc)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>%L1 از %L2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>یافت نشد</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>نمایش Sorvanta</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>جستجوی متن انتخاب‌شده</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>میان‌برهای سراسری</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>نمایش Sorvanta:</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>جستجوی متن انتخاب‌شده:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>میان‌بری تعیین نشده است. می‌توانید فرمان «%1» را در تنظیمات صفحه‌کلید میزکار خود به کلیدهایی وصل کنید.</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>%1 در همهٔ برنامه‌ها کار می‌کند.</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 را برنامهٔ دیگری گرفته است یا میزکار آن را نپذیرفت. کلیدهای دیگری برگزینید یا فرمان «%2» را در تنظیمات صفحه‌کلید میزکار خود به کلیدهایی وصل کنید.</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>این میزکار به برنامه‌ها اجازهٔ تعیین میان‌بر سراسری نمی‌دهد. فرمان «%1» را در تنظیمات صفحه‌کلید میزکار خود به کلیدهایی وصل کنید.</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>پوشهٔ تاریخچه…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>پوشهٔ تاریخچه</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>استفاده از پوشهٔ برنامه</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>نگه‌داری تاریخچه…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>برای همیشه</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>%1 ماه</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>نگه‌داری تاریخچه</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>جستجوهای این رایانه تا چه مدت نگه داشته شوند:</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>جستجوهای یک ماه قدیمی‌تر (%1 پرونده) از این رایانه حذف شوند؟ این کار برگشت‌پذیر نیست.</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>جستجوهای %1 ماه قدیمی‌تر (%2 پرونده) از این رایانه حذف شوند؟ این کار برگشت‌پذیر نیست.</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>کلیدواژه‌ها - پرجستجوترین</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>تاریخچه متوقف است</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>آمار</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>آمار کلیدواژه‌ها</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>صدور آمار…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>روندها…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>فراموش کردن «%1»…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>همهٔ جستجوهای «%1» از %2 حذف شوند؟ این کار برگشت‌پذیر نیست.</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>توقف تاریخچهٔ کلیدواژه‌ها</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>آمار همهٔ ماه‌ها صادر شود؟ «نه» فقط %1 را صادر می‌کند.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>صدور آمار</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>پرونده‌های CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>نوار زبانه‌ها در پایین</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>جستجوی کلیدواژه</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>کلیدواژه‌ها:</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>عقب</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>جلو</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>بارگذاری دوباره</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>توقف بارگذاری</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>برنامهٔ جدید</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. - برخط</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;ماه</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>ماه</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>روندها</translation>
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
        <translation>این موتور جستجو را نمی‌توان افزود: %1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>پرونده توصیف OpenSearch نیست.</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>نشانی آن {searchTerms} ندارد، پس کلیدواژه‌های شما به آن نمی‌رسند.</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>اندازهٔ توصیف بیش از ۱ مگابایت است.</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>نشانی‌ای برای صفحهٔ نتایج ندارد (هیچ Url از نوع text/html ندارد).</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>نشانی آن نشانی وب نیست: %1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>توصیف، XML خوش‌ساخت نیست: در خط %1، ستون %2، پیش از پایانش قطع می‌شود.</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>توصیف، XML خوش‌ساخت نیست: در خط %1، ستون %2 خطایی دارد.</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>علت احتمالی این است که «&amp;» جایی تنها نوشته شده که XML به «&amp;amp;» نیاز دارد.</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>نشانی آن به پارامتر %1 نیاز دارد که زبانه نمی‌تواند پرش کند.</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>کلیدواژه‌های شما را در %1 جا می‌گیرد ({searchTerms} بیش از یک بار)، و زبانه فقط یکی را پر می‌کند.</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>فقط درخواست‌های POST را می‌پذیرد و هیچ فیلد فرمی (&lt;Param&gt;) برای فرستادن در آن‌ها نام نمی‌برد.</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>کلیدواژه‌ها را با کدگذاری «%1» می‌گیرد که این سیستم آن را نمی‌شناسد.</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>صفحه پاسخی نداد</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>صفحه متوقف شد</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>بارگذاری دوباره</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>صفحه متوقف شد: فرایند آن کشته شد</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>صفحه متوقف شد: حافظهٔ فرایند آن تمام شد</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>صفحه متوقف شد: فرایند آن از کار افتاد</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1، و در یک دقیقه سه بار متوقف شد</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>پنجرهٔ بازشو مسدود شد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>پنجرهٔ بازشو مسدود شد: %1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>اجازهٔ پنجره‌های بازشو از %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>نشست خصوصی</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>کلیدواژه: %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>۲. کلیدواژه‌ها - ۲۰ مورد برتر</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>۳. کلیدواژه‌ها - ۱۰ مورد برتر</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>۴. کلیدواژه‌ها - الفبایی </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>۱. کلیدواژه‌ها - پرجستجوترین</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatusBubble</name>
    <message>
        <source>Status</source>
        <comment>the bubble that shows a link&apos;s address or the page&apos;s loading</comment>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Loading… %L1%</source>
        <extracomment>How much of the page has loaded, in percent.</extracomment>
        <translation>در حال بارگذاری… %L1٪</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>پیشنهادها</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>صفحهٔ وب</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>برنامهٔ جدید</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>افزودن زبانه</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>حذف زبانه</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>میان‌برهای سراسری…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>هیچ زبانه‌ای پیکربندی نکرده‌اید!</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>افزودن زبانه [حداکثر = %L1]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>ویرایش زبانه</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>نام زبانه‌ای را که می‌خواهید بسازید بنویسید.</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>نشانی:</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>نشانی وب را دقیقاً همان‌طور که در زیر آمده است وارد کنید.</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>کلیدواژه:</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>اختیاری: واژه‌ای که این موتور جستجو را برمی‌گزیند، مانند «w lisbon» یا «lisbon !w».</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>کلیدواژه</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>برای افزودن زبانهٔ جدید روی «تأیید» کلیک کنید.</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>برای نگه‌داشتن تغییرات روی «تأیید» کلیک کنید.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Start IE</source>
        <extracomment>IE is Internet Explorer, the web browser.</extracomment>
        <translation>اجرای IE</translation>
    </message>
    <message>
        <source>Start Internet Explorer because it&apos;s faster.</source>
        <translation>اجرای Internet Explorer، چون سریع‌تر است.</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>توجه:</translation>
    </message>
    <message>
        <source>When searching the address shoud contain a specific keyword. So, for example if you 
want to search with %1 the keyword is TEST and that address 
looks something like:</source>
        <extracomment>Each line is a paragraph of the note, which wraps them; the example address follows the last. %1 is the example site&apos;s host name. TEST stays as it is: it is the word a tab&apos;s address holds.</extracomment>
        <translation>برای جستجو، نشانی باید کلیدواژهٔ مشخصی داشته باشد. برای نمونه، اگر می‌خواهید با %1 جستجو کنید، کلیدواژه TEST است و نشانی چیزی شبیه این است:</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>کلیدواژه یک واژه است، بدون فاصله و «!».</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>کلیدواژهٔ «%1» را زبانهٔ «%2» به کار می‌برد.</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>این نشانی TEST ندارد، پس کلیدواژه‌های شما به موتور جستجو نمی‌رسند. با این حال نگه داشته شود؟</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>به حداکثر %Ln زبانه رسیده‌اید.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>کدگذاری:</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>مجموعه‌نویسه‌ای که موتور جستجو کلیدواژه‌ها را با آن می‌گیرد، به همان نامی که وب‌سایتش می‌برد (برای نمونه EUC-KR یا windows-1251).</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>فرستادن با POST</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>برای موتورهای جستجویی که جستجو را فقط به‌صورت درخواست POST یک فرم می‌پذیرند.</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>بدنهٔ POST</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>فیلدهای فرم که به نشانی فرستاده می‌شوند، با TEST به‌جای کلیدواژه‌ها، مانند q=TEST&amp;lang=en.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>این سیستم کدگذاری «%1» را نمی‌شناسد. UTF-8 را نگه دارید، مگر آنکه وب‌سایت موتور جستجو کدگذاری دیگری را نام ببرد.</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>«فرستادن با POST» به بدنه نیاز دارد: فیلدهای فرم با TEST به‌جای کلیدواژه‌ها، برای نمونه q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>موتورهای جستجو</translation>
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
        <translation>%1: این پرونده نه فهرست زبانه‌هاست و نه توصیف OpenSearch.</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>%Ln زبانه افزوده شد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>%Ln زبانه افزوده شد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>، %Ln مورد کنار گذاشته شد (از پیش در نوار بود)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>، %Ln مورد کنار گذاشته شد (نوار حداکثر %L1 زبانه جا دارد)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>؛ %Ln موتور جستجو بدون کلیدواژه نگه داشته شد (زبانهٔ دیگری آن را به کار می‌برد یا یک واژه نیست)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>؛ %Ln موتور جستجو بدون کلیدواژه نگه داشته شد (زبانهٔ دیگری آن را به کار می‌برد یا یک واژه نیست)</numerusform>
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
        <translation>روندها</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>جستجوها در هر ماه</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>پرجستجوترین کلیدواژه‌ها در هر ماه</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>ارقام روندها</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>رقم زیر نشانگر</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>جستجوها</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1: %Ln جستجو</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1، %2: %L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>ماه</translation>
    </message>
</context>
</TS>
