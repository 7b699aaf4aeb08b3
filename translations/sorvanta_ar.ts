<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>الترميز «%1» غير معروف لهذا النظام.</translation>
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
        <translation>ترسل علامة التبويب «%1» عمليات البحث بطريقة POST، لكن ليس لديها متن لإرساله. حدّد لها متنًا في «تحرير علامة التبويب»، مثل q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::AppSequence</name>
    <message>
        <source> (Private)</source>
        <extracomment>Ends the window&apos;s title while a private session is on; starts with a blank.</extracomment>
        <translation> (خاص)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserKeys</name>
    <message>
        <source>Stop (Esc)</source>
        <comment>stops loading the page</comment>
        <translation>إيقاف التحميل (Esc)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 عرض الإشعارات.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 معرفة موقعك.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 استخدام الميكروفون.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 استخدام الكاميرا.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 استخدام الكاميرا والميكروفون.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 قفل مؤشر الفأرة.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 مشاركة شاشتك.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>يطلب %1 مشاركة شاشتك مع صوتها.

هل تسمح بذلك؟</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>لا يمكن الوثوق بشهادة %1: %2

ربما ينتحل أحدهم صفة هذا الموقع. هل تريد عرض الصفحة رغم ذلك؟</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>تحميل الصفحة</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>أُغلقت نافذة منبثقة. %1.</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>فتح الرابط في متصفح سطح المكتب</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>التكبير %L1٪</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>انتهى وضع ملء الشاشة. %1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>مقارنة محركات البحث</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>البحث عن الكلمات المفتاحية في محركين إلى أربعة محركات بحث، جنبًا إلى جنب:</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>محركات البحث المراد مقارنتها</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The chooser&apos;s confirm button: search the ticked engines side by side.</extracomment>
        <translation>مقارنة</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePane</name>
    <message>
        <source>Close this pane</source>
        <translation>إغلاق هذه اللوحة</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>إنهاء المقارنة</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>تعذّر فتح متصفح بجانب المتصفح الأول.</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>صفحة الويب في %1</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>عرض اللوحات من الأعلى إلى الأسفل</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>عرض اللوحات جنبًا إلى جنب</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareRoom</name>
    <message>
        <source>Compare…</source>
        <extracomment>Tab bar menu item: search several engines side by side.</extracomment>
        <translation>مقارنة…</translation>
    </message>
</context>
<context>
    <name>sorvanta::ContextSearch</name>
    <message>
        <source>Search &quot;%1&quot; with %2</source>
        <extracomment>An entry of the page&apos;s menu: %1 is the selected text, %2 the caption of the engine&apos;s tab.</extracomment>
        <translation>البحث عن «%1» باستخدام %2</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>إضافة «%1» كمحرك بحث…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>ليس ملحق المتصفح</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>تعذّر تشغيل المتصفح.
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>لا يزال المتصفح قيد التشغيل.</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>يريد %1 تنزيل %2. هل تريد حفظه؟</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>يريد %1 تنزيل عدة ملفات. هل تريد حفظها؟</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>أرسل الخادم أقل مما أعلن عنه</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>أعاد الخادم توجيهه إلى موقع آخر</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1٪</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>لا يمكن حفظ التنزيلات في المجلد %1: %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>جارٍ تنزيل «%1»… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>جارٍ تنزيل «%1»…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>فشل تنزيل «%1»: %2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>فشل تنزيل «%1»: تعذّرت تسميته %2: %3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>حُفظ «%1» في %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>البحث باستخدام %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>تحرير علامة التبويب…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>تصدير علامات التبويب…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>استيراد علامات التبويب…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>تعذّر جلب وصف محرك البحث %1: %2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>تصدير علامات التبويب</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>قوائم علامات التبويب (*.ini);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>استيراد علامات التبويب</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>قوائم علامات التبويب وأوصاف محركات البحث (*.ini *.xml *.osdx);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>أوقف خطأ غير متوقع هذا الإجراء.</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>تعذّر إنشاء %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>تعذّرت إعادة كتابة %1: %2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>تختلف النسخة عند إعادة قراءتها</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>تعذّر حذف %1: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>شريط البحث</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>البحث في الصفحة</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>النتائج المطابقة</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>إغلاق شريط البحث</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>إغلاق (Esc)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>%L1 من %L2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>لم يُعثر عليه</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>إظهار Sorvanta</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>البحث عن النص المحدد</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>الاختصارات العامة</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>إظهار Sorvanta:</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>البحث عن النص المحدد:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>مسح</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>لا يوجد اختصار. يمكنك ربط الأمر «%1» بمفاتيح من إعدادات لوحة المفاتيح في سطح المكتب.</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>يعمل %1 في كل البرامج.</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 يستخدمه برنامج آخر أو رفضه سطح المكتب. اختر مفاتيح أخرى، أو اربط الأمر «%2» بمفاتيح من إعدادات لوحة المفاتيح في سطح المكتب.</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>لا يسمح سطح المكتب هذا للبرامج بتعيين اختصارات عامة. اربط الأمر «%1» بمفاتيح من إعدادات لوحة المفاتيح في سطح المكتب.</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>مجلد السجل…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>مجلد السجل</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>استخدام مجلد البرنامج</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>الاحتفاظ بالسجل…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>دائمًا</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>عدد الأشهر: %1</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>الاحتفاظ بالسجل</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>مدة الاحتفاظ بعمليات البحث على هذا الحاسوب:</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>هل تريد حذف عمليات البحث لشهر واحد أقدم من هذا الحاسوب (عدد الملفات: %1)؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>هل تريد حذف عمليات البحث للأشهر الأقدم من هذا الحاسوب (عدد الأشهر: %1، عدد الملفات: %2)؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>الكلمات - الأكثر بحثًا</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>السجل متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>إحصاءات الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>تصدير الإحصاءات…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>الاتجاهات…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>نسيان «%1»…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>هل تريد إزالة كل عمليات البحث عن «%1» من %2؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>إيقاف سجل الكلمات المفتاحية مؤقتًا</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>هل تريد تصدير إحصاءات كل الأشهر؟ «لا» يصدّر %1 وحده.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>تصدير الإحصاءات</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>علامات التبويب في الأسفل</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>البحث بالكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>الكلمات المفتاحية:</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>إيقاف التحميل</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>تطبيق جديد</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. - على الإنترنت</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;الشهر</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>الاتجاهات</translation>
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
        <translation>لا يمكن إضافة محرك البحث هذا: %1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>الملف ليس وصف OpenSearch.</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>لا يحتوي عنوانه على {searchTerms}، فلن تصل إليه كلماتك المفتاحية.</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>حجم الوصف أكبر من ١ ميغابايت.</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>لا يقدّم عنوانًا لصفحة نتائج (لا يوجد Url من النوع text/html).</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>عنوانه ليس عنوان ويب: %1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>الوصف ليس XML سليم البنية: ينقطع عند السطر %1، العمود %2، قبل نهايته.</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>الوصف ليس XML سليم البنية: فيه خطأ عند السطر %1، العمود %2.</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>السبب المرجّح هو «&amp;» مكتوبة منفردة حيث يتطلب XML كتابة «&amp;amp;».</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>يحتاج عنوانه إلى المُعامل %1، ولا تستطيع علامة التبويب ملأه.</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>يأخذ كلماتك المفتاحية في عدة مواضع (عددها %1، إذ يتكرر {searchTerms} أكثر من مرة)، ولا تملأ علامة التبويب إلا موضعًا واحدًا.</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>لا يقبل إلا طلبات POST، ولا يسمّي أي حقل نموذج (&lt;Param&gt;) لإرساله فيها.</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>يأخذ الكلمات المفتاحية بالترميز «%1»، وهذا النظام لا يعرفه.</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>لم تُجب الصفحة</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>توقفت الصفحة</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>إعادة التحميل</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>توقفت الصفحة: أُنهيت عمليتها</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>توقفت الصفحة: نفدت ذاكرة عمليتها</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>توقفت الصفحة: تعطّلت عمليتها</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1، وقد توقفت ثلاث مرات خلال دقيقة</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>حُظرت نافذة منبثقة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>حُظرت نافذة منبثقة: %1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>السماح بالنوافذ المنبثقة من %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>جلسة خاصة</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>الكلمة المفتاحية: %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>٢. الكلمات - أعلى ٢٠</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>٣. الكلمات - أعلى ١٠</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>٤. الكلمات - أبجديًا </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>١. الكلمات - الأكثر بحثًا</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatusBubble</name>
    <message>
        <source>Status</source>
        <comment>the bubble that shows a link&apos;s address or the page&apos;s loading</comment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Loading… %L1%</source>
        <extracomment>How much of the page has loaded, in percent.</extracomment>
        <translation>جارٍ التحميل… %L1٪</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>الاقتراحات</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>صفحة الويب</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>تطبيق جديد</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>إضافة علامة تبويب</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>حذف علامة التبويب</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>الاختصارات العامة…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>لم تُعِدّ أي علامة تبويب!</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>إضافة علامة تبويب [الحد الأقصى = %L1]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>تحرير علامة التبويب</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>اكتب اسم علامة التبويب التي تريد إنشاءها.</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>انسخ عنوان الويب تمامًا كما هو موضح أدناه.</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>الكلمة المفتاحية:</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>اختياري: كلمة تختار محرك البحث هذا، كما في «w lisbon» أو «lisbon !w».</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>الكلمة المفتاحية</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>انقر «حسنًا» لإضافة علامة تبويب جديدة.</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>انقر «حسنًا» للاحتفاظ بتغييراتك.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Start IE</source>
        <extracomment>IE is Internet Explorer, the web browser.</extracomment>
        <translation>تشغيل IE</translation>
    </message>
    <message>
        <source>Start Internet Explorer because it&apos;s faster.</source>
        <translation>تشغيل Internet Explorer لأنه أسرع.</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <source>When searching the address shoud contain a specific keyword. So, for example if you 
want to search with %1 the keyword is TEST and that address 
looks something like:</source>
        <extracomment>Each line is a paragraph of the note, which wraps them; the example address follows the last. %1 is the example site&apos;s host name. TEST stays as it is: it is the word a tab&apos;s address holds.</extracomment>
        <translation>عند البحث، يجب أن يحتوي العنوان على كلمة مفتاحية محددة. فمثلًا إذا كنت تريد البحث باستخدام %1، فالكلمة المفتاحية هي TEST ويبدو العنوان على هذا النحو:</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>الكلمة المفتاحية كلمة واحدة بلا مسافات ولا «!».</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>الكلمة المفتاحية «%1» مستخدمة بالفعل في علامة التبويب «%2».</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>لا يحتوي هذا العنوان على TEST، فلن تصل كلماتك المفتاحية إلى المحرك. هل تريد الاحتفاظ به رغم ذلك؟</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>بلغتَ الحد الأقصى لعدد علامات التبويب (%Ln).</numerusform>
            <numerusform>بلغتَ الحد الأقصى لعدد علامات التبويب (%Ln).</numerusform>
            <numerusform>بلغتَ الحد الأقصى لعدد علامات التبويب (%Ln).</numerusform>
            <numerusform>بلغتَ الحد الأقصى لعدد علامات التبويب (%Ln).</numerusform>
            <numerusform>بلغتَ الحد الأقصى لعدد علامات التبويب (%Ln).</numerusform>
            <numerusform>بلغتَ الحد الأقصى لعدد علامات التبويب (%Ln).</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>الترميز:</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>مجموعة المحارف التي يأخذ بها المحرك الكلمات المفتاحية، كما يسمّيها موقعه (مثل EUC-KR أو windows-1251).</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>الإرسال بطريقة POST</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>للمحركات التي لا تقبل البحث إلا كطلب POST من نموذج.</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>متن POST</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>حقول النموذج المرسلة إلى العنوان، مع TEST في موضع الكلمات المفتاحية، كما في q=TEST&amp;lang=en.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>الترميز «%1» غير معروف لهذا النظام. اترك UTF-8 ما لم يذكر موقع المحرك ترميزًا آخر.</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>يحتاج «الإرسال بطريقة POST» إلى متن: حقول النموذج مع TEST في موضع الكلمات المفتاحية، مثل q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>محركات البحث</translation>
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
        <translation>%1: هذا الملف ليس قائمة علامات تبويب ولا وصف OpenSearch.</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>لم تُضَف أي علامة تبويب</numerusform>
            <numerusform>أُضيفت علامة تبويب واحدة</numerusform>
            <numerusform>أُضيفت علامتا تبويب</numerusform>
            <numerusform>أُضيفت %Ln علامات تبويب</numerusform>
            <numerusform>أُضيفت %Ln علامة تبويب</numerusform>
            <numerusform>أُضيفت %Ln علامة تبويب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>لم تُضَف أي علامة تبويب</numerusform>
            <numerusform>أُضيفت علامة تبويب واحدة</numerusform>
            <numerusform>أُضيفت علامتا تبويب</numerusform>
            <numerusform>أُضيفت %Ln علامات تبويب</numerusform>
            <numerusform>أُضيفت %Ln علامة تبويب</numerusform>
            <numerusform>أُضيفت %Ln علامة تبويب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>، والمتخطّاة %Ln (موجودة في الشريط مسبقًا)</numerusform>
            <numerusform>، والمتخطّاة %Ln (موجودة في الشريط مسبقًا)</numerusform>
            <numerusform>، والمتخطّاة %Ln (موجودة في الشريط مسبقًا)</numerusform>
            <numerusform>، والمتخطّاة %Ln (موجودة في الشريط مسبقًا)</numerusform>
            <numerusform>، والمتخطّاة %Ln (موجودة في الشريط مسبقًا)</numerusform>
            <numerusform>، والمتخطّاة %Ln (موجودة في الشريط مسبقًا)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>، والمتخطّاة %Ln (يتّسع الشريط لـ%L1 علامة تبويب على الأكثر)</numerusform>
            <numerusform>، والمتخطّاة %Ln (يتّسع الشريط لـ%L1 علامة تبويب على الأكثر)</numerusform>
            <numerusform>، والمتخطّاة %Ln (يتّسع الشريط لـ%L1 علامة تبويب على الأكثر)</numerusform>
            <numerusform>، والمتخطّاة %Ln (يتّسع الشريط لـ%L1 علامة تبويب على الأكثر)</numerusform>
            <numerusform>، والمتخطّاة %Ln (يتّسع الشريط لـ%L1 علامة تبويب على الأكثر)</numerusform>
            <numerusform>، والمتخطّاة %Ln (يتّسع الشريط لـ%L1 علامة تبويب على الأكثر)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
            <numerusform>؛ واحتُفظ بمحركات البحث (%Ln) دون كلماتها المفتاحية (مستخدمة في علامة تبويب أخرى أو ليست كلمة واحدة)</numerusform>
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
        <translation>الاتجاهات</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>عمليات البحث في كل شهر</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>الكلمات المفتاحية الأكثر بحثًا في كل شهر</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>أرقام الاتجاهات</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>الرقم تحت المؤشر</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>عمليات البحث</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1: لا عمليات بحث</numerusform>
            <numerusform>%1: عملية بحث واحدة</numerusform>
            <numerusform>%1: عمليتا بحث</numerusform>
            <numerusform>%1: %Ln عمليات بحث</numerusform>
            <numerusform>%1: %Ln عملية بحث</numerusform>
            <numerusform>%1: %Ln عملية بحث</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1، %2: %L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
</context>
</TS>
