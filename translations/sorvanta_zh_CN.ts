<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>此系统无法识别编码“%1”。</translation>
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
        <translation>标签页“%1”以 POST 方式发送搜索，但没有可发送的请求正文。请在“编辑标签页”中设置，例如 q=TEST。</translation>
    </message>
</context>
<context>
    <name>sorvanta::AppSequence</name>
    <message>
        <source> (Private)</source>
        <extracomment>Ends the window&apos;s title while a private session is on; starts with a blank.</extracomment>
        <translation> (隐私)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserKeys</name>
    <message>
        <source>Stop (Esc)</source>
        <comment>stops loading the page</comment>
        <translation>停止加载 (Esc)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>%1 请求显示通知。

是否允许？</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 请求获取您的位置。

是否允许？</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 请求使用您的麦克风。

是否允许？</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 请求使用您的摄像头。

是否允许？</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 请求使用您的摄像头和麦克风。

是否允许？</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 请求锁定您的鼠标指针。

是否允许？</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 请求共享您的屏幕。

是否允许？</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 请求共享您的屏幕及其声音。

是否允许？</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>%1 的证书不可信：%2

可能有人在冒充此网站。仍要显示该页面吗？</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>页面加载进度</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>一个弹出窗口已关闭。%1。</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>在桌面浏览器中打开链接</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>缩放 %L1%</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>已退出全屏。%1。</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>比较搜索引擎</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>用两到四个搜索引擎并排搜索关键词：</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>要比较的搜索引擎</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The chooser&apos;s confirm button: search the ticked engines side by side.</extracomment>
        <translation>比较</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePane</name>
    <message>
        <source>Close this pane</source>
        <translation>关闭此窗格</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>结束比较</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>无法在第一个浏览器旁边再打开浏览器。</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>%1 的网页</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>上下排列窗格</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>并排显示窗格</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareRoom</name>
    <message>
        <source>Compare…</source>
        <extracomment>Tab bar menu item: search several engines side by side.</extracomment>
        <translation>比较…</translation>
    </message>
</context>
<context>
    <name>sorvanta::ContextSearch</name>
    <message>
        <source>Search &quot;%1&quot; with %2</source>
        <extracomment>An entry of the page&apos;s menu: %1 is the selected text, %2 the caption of the engine&apos;s tab.</extracomment>
        <translation>使用 %2 搜索“%1”</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>将“%1”添加为搜索引擎…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>不是浏览器插件</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>无法启动浏览器。
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>浏览器仍在启动。</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>%1 想要下载 %2。是否保存？</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>%1 想要下载多个文件。是否保存？</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>服务器发送的数据少于其声明的大小</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>服务器将其重定向到了另一个网站</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1%</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>无法将下载内容保存到文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>正在下载“%1”… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>正在下载“%1”…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>已被取消</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>下载“%1”失败：%2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>下载“%1”失败：无法将其命名为 %2：%3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>已将“%1”保存到 %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>使用 %1 搜索</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>编辑标签页…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>导出标签页…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>导入标签页…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>无法获取搜索引擎描述 %1：%2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>导出标签页</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>标签页列表 (*.ini);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>导入标签页</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>标签页列表和搜索引擎描述 (*.ini *.xml *.osdx);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>意外错误中止了此操作。</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>无法重写 %1：%2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>副本读回的内容不一致</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>查找栏</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>在页面中查找</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>匹配项</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>关闭查找栏</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>关闭 (Esc)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>第 %L1 个，共 %L2 个</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>显示 Sorvanta</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>搜索选中的文本</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>显示 Sorvanta：</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>搜索选中的文本：</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>未设置快捷键。您可以在桌面环境的键盘设置中为命令“%1”绑定按键。</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>%1 在所有程序中均可使用。</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 已被其他程序占用，或被桌面环境拒绝。请选择其他按键，或在桌面环境的键盘设置中为命令“%2”绑定按键。</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>此桌面环境不允许程序设置全局快捷键。请在桌面环境的键盘设置中为命令“%1”绑定按键。</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>历史记录文件夹…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>历史记录文件夹</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>使用程序所在的文件夹</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>保留历史记录…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>%1 个月</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>保留历史记录</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>此计算机上的搜索记录保留时长：</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>要从此计算机删除 1 个较早月份的搜索记录（%1 个文件）吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>要从此计算机删除 %1 个较早月份的搜索记录（%2 个文件）吗？此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>关键词 - 最常搜索</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>历史记录已暂停</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>统计</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>关键词统计</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>导出统计…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>趋势…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>忘记“%1”…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>要从 %2 中删除对“%1”的所有搜索吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>暂停关键词历史记录</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>要导出所有月份的统计吗？选择“否”则只导出 %1。</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>导出统计</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>标签栏置于底部</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>关键词搜索</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>搜索关键词：</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>前进</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>停止加载</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>新建程序窗口</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. 官方网站</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>月份(&amp;M)</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>趋势</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthTitles</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The name of a month in the month selector and the questions: %1 the month&apos;s name, %2 the year, %3 the month&apos;s number (use the ones your language needs).</extracomment>
        <translation>%2年%3月</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>short, under a chart</comment>
        <extracomment>The short name of a month under a chart: %1 the month&apos;s short name, %2 the year, %3 the month&apos;s number (use the ones your language needs).</extracomment>
        <translation>%2年%3月</translation>
    </message>
</context>
<context>
    <name>sorvanta::OpenSearchDescription</name>
    <message>
        <source>This search engine cannot be added: %1</source>
        <extracomment>%1 is why, one of the texts that follow, which start in lower case.</extracomment>
        <translation>无法添加此搜索引擎：%1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>该文件不是 OpenSearch 描述。</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>其地址中没有 {searchTerms}，因此您的关键词无法传递给它。</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>该描述大于 1 MB。</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>它没有提供结果页面的地址（没有 text/html 类型的 Url）。</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>其地址不是网址：%1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>该描述不是格式正确的 XML：它在第 %1 行第 %2 列处中断，未到结尾。</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>该描述不是格式正确的 XML：第 %1 行第 %2 列有错误。</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>可能的原因是在 XML 要求写“&amp;amp;”的地方直接写了“&amp;”。</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>其地址需要参数 %1，而标签页无法填写该参数。</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>它在 %1 处接收您的关键词（{searchTerms} 出现了不止一次），而标签页只能填写一处。</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>它只接受 POST 请求，且未指明要在请求中发送的表单字段（&lt;Param&gt;）。</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>它接收的关键词编码为“%1”，而此系统无法识别该编码。</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>页面没有响应</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>页面已停止</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>重新加载</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>页面已停止：其进程被终止</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>页面已停止：其进程内存不足</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>页面已停止：其进程崩溃</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1，并且一分钟内已停止三次</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>已阻止弹出窗口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>已阻止弹出窗口：%1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>允许来自 %1 的弹出窗口</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>隐私会话</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>关键字：%1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>2. 关键词 - 前 20 名</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>3. 关键词 - 前 10 名</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>4. 关键词 - 按字母顺序 </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>1. 关键词 - 最常搜索</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatusBubble</name>
    <message>
        <source>Status</source>
        <comment>the bubble that shows a link&apos;s address or the page&apos;s loading</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Loading… %L1%</source>
        <extracomment>How much of the page has loaded, in percent.</extracomment>
        <translation>正在加载… %L1%</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>新建程序窗口</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>添加标签页</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>删除标签页</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>全局快捷键…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>您尚未配置任何标签页！</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>添加标签页 [最多 %L1 个]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>编辑标签页</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>输入要创建的标签页的名称。</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>请严格按照下方说明复制网址。</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>关键字：</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>可选：用于选择此搜索引擎的单词，例如“w lisbon”或“lisbon !w”。</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>单击“确定”添加新标签页。</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>单击“确定”保留您的更改。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start IE</source>
        <extracomment>IE is Internet Explorer, the web browser.</extracomment>
        <translation>启动 IE</translation>
    </message>
    <message>
        <source>Start Internet Explorer because it&apos;s faster.</source>
        <translation>启动 Internet Explorer，因为它更快。</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>When searching the address shoud contain a specific keyword. So, for example if you 
want to search with %1 the keyword is TEST and that address 
looks something like:</source>
        <extracomment>Each line is a paragraph of the note, which wraps them; the example address follows the last. %1 is the example site&apos;s host name. TEST stays as it is: it is the word a tab&apos;s address holds.</extracomment>
        <translation>搜索时，地址中应包含一个特定的关键词。例如，如果您想用 %1 搜索，关键词就是 TEST，地址大致如下：</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>关键字必须是一个单词，不含空格或“!”。</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>关键字“%1”已被标签页“%2”使用。</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>此地址中没有 TEST，因此您的关键词无法传递给搜索引擎。仍要保留吗？</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>已达到 %Ln 个标签页的上限。</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>搜索引擎接收关键词所用的字符集，按其网站给出的名称填写（例如 EUC-KR 或 windows-1251）。</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>以 POST 方式发送</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>适用于只接受表单 POST 请求进行搜索的搜索引擎。</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>POST 正文</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>发送到该地址的表单字段，在关键词的位置写 TEST，例如 q=TEST&amp;lang=en。</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>此系统无法识别编码“%1”。除非搜索引擎的网站指明了其他编码，否则请保留 UTF-8。</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>“以 POST 方式发送”需要正文：即表单字段，并在关键词的位置写 TEST，例如 q=TEST。</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>搜索引擎</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabListFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why its search engine cannot be added.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: this file is neither a list of tabs nor an OpenSearch description.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1：此文件既不是标签页列表，也不是 OpenSearch 描述。</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>已添加 %n 个标签页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>已添加 %n 个标签页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>，跳过 %n 个（已在标签栏中）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>，跳过 %n 个（标签栏最多容纳 %1 个标签页）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>；%n 个搜索引擎未保留其关键字（已被其他标签页使用，或不是单个单词）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>；%n 个搜索引擎未保留其关键字（已被其他标签页使用，或不是单个单词）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The import&apos;s summary ends: %1 is all of it but the stop that ends the sentence.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>sorvanta::TrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>每月搜索次数</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>每月最常搜索的关键词</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>趋势数据</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>指针所指的数值</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>搜索次数</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1：%Ln 次搜索</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1，%2：%L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月份</translation>
    </message>
</context>
</TS>
