<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>InputEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system.</source>
        <translation>A codificação “%1” não é conhecida por este sistema.</translation>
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
        <translation>A aba “%1” envia suas pesquisas como POST, mas não tem um corpo para enviar. Defina um em Editar aba, por exemplo q=TEST.</translation>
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
        <translation>Parar o carregamento (Esc)</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPage</name>
    <message>
        <source>%1 asks to show notifications.

Allow it?</source>
        <extracomment>%1 is the site, as &quot;https://example.com&quot;. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para mostrar notificações.

Permitir?</translation>
    </message>
    <message>
        <source>%1 asks to know your location.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para saber sua localização.

Permitir?</translation>
    </message>
    <message>
        <source>%1 asks to use your microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para usar seu microfone.

Permitir?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para usar sua câmera.

Permitir?</translation>
    </message>
    <message>
        <source>%1 asks to use your camera and microphone.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para usar sua câmera e seu microfone.

Permitir?</translation>
    </message>
    <message>
        <source>%1 asks to lock your mouse pointer.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para bloquear o ponteiro do mouse.

Permitir?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para compartilhar sua tela.

Permitir?</translation>
    </message>
    <message>
        <source>%1 asks to share your screen and its sound.

Allow it?</source>
        <extracomment>%1 is the site. The answers are Yes and No.</extracomment>
        <translation>%1 solicita permissão para compartilhar sua tela com o áudio.

Permitir?</translation>
    </message>
    <message>
        <source>The certificate of %1 cannot be trusted: %2

Someone may be posing as this site. Show the page anyway?</source>
        <extracomment>%1 is the site&apos;s host name, %2 what is wrong with its certificate. The answers are Yes and No.</extracomment>
        <translation>O certificado de %1 não é confiável: %2

Alguém pode estar se passando por este site. Mostrar a página mesmo assim?</translation>
    </message>
</context>
<context>
    <name>sorvanta::BrowserPane</name>
    <message>
        <source>Page load</source>
        <translation>Carregamento da página</translation>
    </message>
    <message>
        <source>A popup closed. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>Uma janela pop-up foi fechada. %1.</translation>
    </message>
    <message>
        <source>Open Link in Desktop Browser</source>
        <translation>Abrir link no navegador da área de trabalho</translation>
    </message>
    <message>
        <source>Zoom %L1%</source>
        <extracomment>The page&apos;s zoom, in percent.</extracomment>
        <translation>Zoom %L1%</translation>
    </message>
    <message>
        <source>Full screen ended. %1.</source>
        <extracomment>%1 says why, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>A tela cheia foi encerrada. %1.</translation>
    </message>
</context>
<context>
    <name>sorvanta::CompareChooser</name>
    <message>
        <source>Compare Engines</source>
        <translation>Comparar mecanismos</translation>
    </message>
    <message>
        <source>Search the keywords with two to four engines, side by side:</source>
        <translation>Pesquisar as palavras-chave com dois a quatro mecanismos, lado a lado:</translation>
    </message>
    <message>
        <source>Engines to compare</source>
        <translation>Mecanismos a comparar</translation>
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
        <translation>Fechar este painel</translation>
    </message>
</context>
<context>
    <name>sorvanta::ComparePanes</name>
    <message>
        <source>End the compare</source>
        <translation>Encerrar a comparação</translation>
    </message>
    <message>
        <source>No browser could be opened beside the first.</source>
        <translation>Não foi possível abrir outro navegador ao lado do primeiro.</translation>
    </message>
    <message>
        <source>Web page of %1</source>
        <translation>Página da web de %1</translation>
    </message>
    <message>
        <source>Show the panes top to bottom</source>
        <translation>Mostrar os painéis um embaixo do outro</translation>
    </message>
    <message>
        <source>Show the panes side by side</source>
        <translation>Mostrar os painéis lado a lado</translation>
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
        <translation>Pesquisar “%1” com %2</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; as a Search Engine…</source>
        <extracomment>An entry of a menu: %1 is the name the page gives its search engine.</extracomment>
        <translation>Adicionar “%1” como mecanismo de pesquisa…</translation>
    </message>
</context>
<context>
    <name>sorvanta::DeferredWebView</name>
    <message>
        <source>not the browser plugin</source>
        <extracomment>Why a file could not serve as the browser, after its path.</extracomment>
        <translation>não é o plugin do navegador</translation>
    </message>
    <message>
        <source>The browser could not be started.
%1</source>
        <extracomment>%1 lists the files tried, one a line, each with why it failed.</extracomment>
        <translation>Não foi possível iniciar o navegador.
%1</translation>
    </message>
    <message>
        <source>The browser is still starting.</source>
        <translation>O navegador ainda está iniciando.</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadConsent</name>
    <message>
        <source>%1 wants to download %2. Save it?</source>
        <extracomment>%1 is the site&apos;s host name, %2 the file&apos;s name. The answers are Yes and No.</extracomment>
        <translation>%1 quer baixar %2. Salvar?</translation>
    </message>
    <message>
        <source>%1 wants to download several files. Save them?</source>
        <extracomment>%1 is the site&apos;s host name. The answers are Yes and No.</extracomment>
        <translation>%1 quer baixar vários arquivos. Salvá-los?</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadHandler</name>
    <message>
        <source>the server sent less than it announced</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>o servidor enviou menos do que anunciou</translation>
    </message>
    <message>
        <source>the server redirected it to another site</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>o servidor o redirecionou para outro site</translation>
    </message>
    <message>
        <source>%L1%</source>
        <extracomment>How much of a download has come, in percent.</extracomment>
        <translation>%L1%</translation>
    </message>
    <message>
        <source>Cannot save downloads in the folder %1: %2</source>
        <extracomment>%1 is the download folder, %2 why nothing can be saved there.</extracomment>
        <translation>Não é possível salvar downloads na pasta %1: %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;… %2</source>
        <extracomment>%1 is the file&apos;s name, %2 how much has come, as &quot;40%&quot; or &quot;1.2 MB&quot;.</extracomment>
        <translation>Baixando “%1”… %2</translation>
    </message>
    <message>
        <source>Downloading &quot;%1&quot;…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Baixando “%1”…</translation>
    </message>
    <message>
        <source>it was cancelled</source>
        <extracomment>Why a download failed, after &quot;Download of &quot;file&quot; failed: &quot;.</extracomment>
        <translation>ele foi cancelado</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the download failed.</extracomment>
        <translation>Falha ao baixar “%1”: %2</translation>
    </message>
    <message>
        <source>Download of &quot;%1&quot; failed: cannot name it %2: %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the path it was to have, %3 the system&apos;s reason.</extracomment>
        <translation>Falha ao baixar “%1”: não é possível nomeá-lo %2: %3</translation>
    </message>
</context>
<context>
    <name>sorvanta::DownloadNotice</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>stops the download</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>the strip that shows a download</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot; in %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder.</extracomment>
        <translation>“%1” salvo em %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineHint</name>
    <message>
        <source>Search with %1</source>
        <extracomment>%1 is the caption of the tab whose engine the search will use.</extracomment>
        <translation>Pesquisar com %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::EngineListActions</name>
    <message>
        <source>Edit Tab…</source>
        <translation>Editar aba…</translation>
    </message>
    <message>
        <source>Export Tabs…</source>
        <translation>Exportar abas…</translation>
    </message>
    <message>
        <source>Import Tabs…</source>
        <translation>Importar abas…</translation>
    </message>
    <message>
        <source>The search engine description %1 could not be fetched: %2</source>
        <extracomment>%1 is the description&apos;s address, %2 why it could not be fetched.</extracomment>
        <translation>Não foi possível obter a descrição do mecanismo de pesquisa %1: %2</translation>
    </message>
    <message>
        <source>Export Tabs</source>
        <translation>Exportar abas</translation>
    </message>
    <message>
        <source>Tab lists (*.ini);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Listas de abas (*.ini);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import Tabs</source>
        <translation>Importar abas</translation>
    </message>
    <message>
        <source>Tab lists and search engine descriptions (*.ini *.xml *.osdx);;All files (*)</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Listas de abas e descrições de mecanismos de pesquisa (*.ini *.xml *.osdx);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>sorvanta::ErrorBoundary</name>
    <message>
        <source>An unexpected error stopped this action.</source>
        <translation>Um erro inesperado interrompeu esta ação.</translation>
    </message>
</context>
<context>
    <name>sorvanta::FileErrors</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Cannot rewrite %1: %2</source>
        <translation>Não é possível regravar %1: %2</translation>
    </message>
    <message>
        <source>the copy reads back different</source>
        <translation>a cópia lida de volta está diferente</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Não é possível excluir %1: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::FindBar</name>
    <message>
        <source>Find bar</source>
        <translation>Barra de localização</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Localizar na página</translation>
    </message>
    <message>
        <source>Matches</source>
        <comment>found in the page</comment>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>Close find bar</source>
        <translation>Fechar a barra de localização</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>%1 is the match shown, %2 how many the page has.</extracomment>
        <translation>%L1 de %L2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutRoom</name>
    <message>
        <source>Show Sorvanta</source>
        <translation>Mostrar o Sorvanta</translation>
    </message>
    <message>
        <source>Search the Selected Text</source>
        <translation>Pesquisar o texto selecionado</translation>
    </message>
</context>
<context>
    <name>sorvanta::GlobalShortcutsDialog</name>
    <message>
        <source>Global Shortcuts</source>
        <translation>Atalhos globais</translation>
    </message>
    <message>
        <source>Show Sorvanta:</source>
        <translation>Mostrar o Sorvanta:</translation>
    </message>
    <message>
        <source>Search the Selected Text:</source>
        <translation>Pesquisar o texto selecionado:</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>removes the shortcut</comment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No shortcut. You can bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Nenhum atalho. Você pode associar o comando “%1” a teclas nas configurações de teclado da sua área de trabalho.</translation>
    </message>
    <message>
        <source>%1 works in every program.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;.</extracomment>
        <translation>%1 funciona em todos os programas.</translation>
    </message>
    <message>
        <source>%1 is taken by another program or was refused by the desktop. Choose other keys, or bind the command “%2” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is the shortcut&apos;s keys, as &quot;Ctrl+Alt+Space&quot;; %2 a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>%1 está em uso por outro programa ou foi recusado pela área de trabalho. Escolha outras teclas ou associe o comando “%2” nas configurações de teclado da sua área de trabalho.</translation>
    </message>
    <message>
        <source>This desktop does not let programs set global shortcuts. Bind the command “%1” in your desktop&apos;s keyboard settings.</source>
        <extracomment>%1 is a command, as &quot;Tamrin --show&quot;, which stays as it is.</extracomment>
        <translation>Esta área de trabalho não permite que programas definam atalhos globais. Associe o comando “%1” nas configurações de teclado da sua área de trabalho.</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryFolderRoom</name>
    <message>
        <source>History Folder…</source>
        <translation>Pasta do histórico…</translation>
    </message>
    <message>
        <source>History Folder</source>
        <translation>Pasta do histórico</translation>
    </message>
    <message>
        <source>Use the Program&apos;s Folder</source>
        <translation>Usar a pasta do programa</translation>
    </message>
</context>
<context>
    <name>sorvanta::HistoryKeepRoom</name>
    <message>
        <source>Keep History…</source>
        <translation>Manter histórico…</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>One choice of a list; %1 is 3, 6, 12 or 24, one text for them all.</extracomment>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>Keep History</source>
        <translation>Manter histórico</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s searches for:</source>
        <translation>Manter as pesquisas deste computador por:</translation>
    </message>
    <message>
        <source>Delete the searches of 1 older month from this computer (%1 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of files, which may be 1.</extracomment>
        <translation>Excluir deste computador as pesquisas de 1 mês mais antigo (arquivos: %1)? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Delete the searches of %1 older months from this computer (%2 files)? This cannot be undone.</source>
        <extracomment>%1 is the number of months (2 or more), %2 the number of files (which may be 1).</extracomment>
        <translation>Excluir deste computador as pesquisas de %1 meses mais antigos (arquivos: %2)? Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordHistoryPanel</name>
    <message>
        <source>Keywords - Most Searched</source>
        <translation>Termos - mais buscados</translation>
    </message>
    <message>
        <source>History paused</source>
        <translation>Histórico pausado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>the panel of keyword statistics</comment>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Keyword statistics</source>
        <translation>Estatísticas de palavras-chave</translation>
    </message>
    <message>
        <source>Export Statistics…</source>
        <translation>Exportar estatísticas…</translation>
    </message>
    <message>
        <source>Trends…</source>
        <translation>Tendências…</translation>
    </message>
    <message>
        <source>Forget &quot;%1&quot;…</source>
        <extracomment>%1 is the keyword whose searches are removed.</extracomment>
        <translation>Esquecer “%1”…</translation>
    </message>
    <message>
        <source>Remove every search of &quot;%1&quot; from %2? This cannot be undone.</source>
        <extracomment>%1 is the keyword, %2 the month, as &quot;December 2026&quot;.</extracomment>
        <translation>Remover todas as pesquisas de “%1” de %2? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Pause keyword history</source>
        <translation>Pausar o histórico de palavras-chave</translation>
    </message>
    <message>
        <source>Export the statistics of every month? No exports %1 alone.</source>
        <extracomment>%1 is the month shown, as &quot;December 2026&quot;. The answers are Yes and No.</extracomment>
        <translation>Exportar as estatísticas de todos os meses? “Não” exporta apenas %1.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Exportar estatísticas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>&quot;*.csv&quot; stays as it is.</extracomment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>sorvanta::KeywordSearchPanel</name>
    <message>
        <source>Search Keyword(s)</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Tab Bar Position = Bottom</source>
        <translation>Abas embaixo</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Pesquisa por palavras-chave</translation>
    </message>
    <message>
        <source>Keyword(s) Search:</source>
        <translation>Palavras-chave:</translation>
    </message>
</context>
<context>
    <name>sorvanta::MainToolBar</name>
    <message>
        <source>Tool bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>the browser goes back a page</comment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>the browser goes forward a page</comment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>loads the page again</comment>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stops loading the page</comment>
        <translation>Parar o carregamento</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Novo aplicativo</translation>
    </message>
    <message>
        <source>Orvel CORP. - ONLINE</source>
        <extracomment>Opens the maker&apos;s web site; &quot;Orvel CORP.&quot; is the maker&apos;s name.</extracomment>
        <translation>Orvel CORP. on-line</translation>
    </message>
</context>
<context>
    <name>sorvanta::MonthBar</name>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mês</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Tendências</translation>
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
        <translation>Este mecanismo de pesquisa não pode ser adicionado: %1</translation>
    </message>
    <message>
        <source>the file is not an OpenSearch description.</source>
        <translation>o arquivo não é uma descrição OpenSearch.</translation>
    </message>
    <message>
        <source>its address has no {searchTerms}, so your keywords could not reach it.</source>
        <translation>o endereço dele não tem {searchTerms}, então suas palavras-chave não chegariam até ele.</translation>
    </message>
    <message>
        <source>the description is larger than 1 MB.</source>
        <translation>a descrição é maior que 1 MB.</translation>
    </message>
    <message>
        <source>it offers no address for a results page (no Url of type text/html).</source>
        <translation>ele não oferece endereço para uma página de resultados (nenhuma Url do tipo text/html).</translation>
    </message>
    <message>
        <source>its address is not a web address: %1</source>
        <translation>o endereço dele não é um endereço da web: %1</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it breaks off at line %1, column %2, before its end.</source>
        <translation>a descrição não é um XML bem formado: ela se interrompe na linha %1, coluna %2, antes do fim.</translation>
    </message>
    <message>
        <source>the description is not well-formed XML: it has a mistake at line %1, column %2.</source>
        <translation>a descrição não é um XML bem formado: ela tem um erro na linha %1, coluna %2.</translation>
    </message>
    <message>
        <source>The likely cause is an &quot;&amp;&quot; written bare where XML needs &quot;&amp;amp;&quot;.</source>
        <translation>A causa provável é um “&amp;” escrito sozinho onde o XML exige “&amp;amp;”.</translation>
    </message>
    <message>
        <source>its address needs the parameter %1, which a tab cannot fill in.</source>
        <translation>o endereço dele precisa do parâmetro %1, que uma aba não consegue preencher.</translation>
    </message>
    <message>
        <source>it takes your keywords at %1 places ({searchTerms} more than once), and a tab fills only one.</source>
        <translation>ele recebe suas palavras-chave em %1 lugares ({searchTerms} mais de uma vez), e uma aba preenche só um.</translation>
    </message>
    <message>
        <source>it only takes POST requests, and names no form field (&lt;Param&gt;) to send in them.</source>
        <translation>ele só aceita requisições POST e não indica nenhum campo de formulário (&lt;Param&gt;) para enviar nelas.</translation>
    </message>
    <message>
        <source>it takes keywords in the encoding &quot;%1&quot;, which this system does not know.</source>
        <translation>ele recebe as palavras-chave na codificação “%1”, que este sistema não conhece.</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageSearchEngineProbe</name>
    <message>
        <source>the page gave no answer</source>
        <extracomment>Why a search engine&apos;s description could not be fetched.</extracomment>
        <translation>a página não respondeu</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStoppedNotice</name>
    <message>
        <source>Page stopped</source>
        <translation>Página interrompida</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>loads the page again</comment>
        <translation>Recarregar</translation>
    </message>
</context>
<context>
    <name>sorvanta::PageStops</name>
    <message>
        <source>The page stopped: its process was killed</source>
        <translation>A página parou: o processo dela foi encerrado</translation>
    </message>
    <message>
        <source>The page stopped: its process ran out of memory</source>
        <translation>A página parou: o processo dela ficou sem memória</translation>
    </message>
    <message>
        <source>The page stopped: its process crashed</source>
        <translation>A página parou: o processo dela travou</translation>
    </message>
    <message>
        <source>%1, and it stopped three times in a minute</source>
        <extracomment>%1 says why the page stopped, as &quot;The page stopped: its process crashed&quot;.</extracomment>
        <translation>%1, e ela parou três vezes em um minuto</translation>
    </message>
</context>
<context>
    <name>sorvanta::PopupNotice</name>
    <message>
        <source>Popup blocked</source>
        <translation>Pop-up bloqueado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Popup blocked: %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Pop-up bloqueado: %1</translation>
    </message>
    <message>
        <source>Allow popups from %1</source>
        <extracomment>%1 is the site&apos;s host name.</extracomment>
        <translation>Permitir pop-ups de %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::PrivateSessionRoom</name>
    <message>
        <source>Private Session</source>
        <extracomment>A checkable menu item: while checked, nothing is logged and the browser keeps nothing on disk.</extracomment>
        <translation>Sessão privada</translation>
    </message>
</context>
<context>
    <name>sorvanta::QtUserDialogs</name>
    <message>
        <source>Information</source>
        <extracomment>The title of a message box that tells something.</extracomment>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>sorvanta::SearchTabBar</name>
    <message>
        <source>Keyword: %1</source>
        <extracomment>%1 is the engine&apos;s keyword, which picks this tab when typed before the keywords.</extracomment>
        <translation>Palavra-chave: %1</translation>
    </message>
</context>
<context>
    <name>sorvanta::StatisticsView</name>
    <message>
        <source>2. Keywords - Top 20</source>
        <translation>2. Termos - top 20</translation>
    </message>
    <message>
        <source>3. Keywords - Top 10</source>
        <translation>3. Termos - top 10</translation>
    </message>
    <message>
        <source>4. Keywords - Alphabetical </source>
        <translation>4. Termos - de A a Z </translation>
    </message>
    <message>
        <source>1. Keywords - Most Searched</source>
        <translation>1. Termos - mais buscados</translation>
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
        <translation>Carregando… %L1%</translation>
    </message>
</context>
<context>
    <name>sorvanta::SuggestionPopup</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm1</name>
    <message>
        <source>Web page</source>
        <translation>Página da web</translation>
    </message>
    <message>
        <source>New Application</source>
        <comment>starts a second copy of the program</comment>
        <translation>Novo aplicativo</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>Adicionar aba</translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>Excluir aba</translation>
    </message>
    <message>
        <source>Global Shortcuts…</source>
        <translation>Atalhos globais…</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>ends the program</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>You have no TABS configured !</source>
        <translation>Você não tem nenhuma ABA configurada!</translation>
    </message>
</context>
<context>
    <name>sorvanta::TForm_AddTab</name>
    <message>
        <source>Add Tab [max = %L1]</source>
        <extracomment>%1 is the most tabs the bar holds.</extracomment>
        <translation>Adicionar aba [máx. = %L1]</translation>
    </message>
    <message>
        <source>Edit Tab</source>
        <translation>Editar aba</translation>
    </message>
    <message>
        <source>Tab Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Type the name of the tab you want to create.</source>
        <translation>Digite o nome da aba que você quer criar.</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>a web address</comment>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Copy the web address exactly as specified below.</source>
        <translation>Copie o endereço da web exatamente como indicado abaixo.</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Palavra-chave:</translation>
    </message>
    <message>
        <source>Optional: a word that picks this engine, as in &quot;w lisbon&quot; or &quot;lisbon !w&quot;.</source>
        <extracomment>The examples stay as they are: &quot;w&quot; is the keyword, &quot;lisbon&quot; what is searched.</extracomment>
        <translation>Opcional: uma palavra que escolhe este mecanismo, como em “w lisbon” ou “lisbon !w”.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <comment>the engine&apos;s keyword</comment>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Ok to add a new tab.</source>
        <translation>Clique em OK para adicionar uma nova aba.</translation>
    </message>
    <message>
        <source>Click Ok to keep your changes.</source>
        <translation>Clique em OK para manter suas alterações.</translation>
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
        <translation>Abrir o Internet Explorer, porque ele é mais rápido.</translation>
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
        <translation>Para pesquisar, o endereço deve conter uma palavra-chave específica. Por exemplo, se você quiser pesquisar com %1, a palavra-chave é TEST e o endereço fica mais ou menos assim:</translation>
    </message>
    <message>
        <source>A keyword is one word, without blanks or &quot;!&quot;.</source>
        <translation>Uma palavra-chave é uma única palavra, sem espaços nem “!”.</translation>
    </message>
    <message>
        <source>The keyword &quot;%1&quot; is already used by the tab &quot;%2&quot;.</source>
        <extracomment>%1 is the keyword, %2 the caption of the tab that has it.</extracomment>
        <translation>A palavra-chave “%1” já é usada pela aba “%2”.</translation>
    </message>
    <message>
        <source>This address has no TEST, so your keywords will not reach the engine. Keep it anyway?</source>
        <extracomment>TEST stays as it is: it is the word a tab&apos;s address holds where the keywords go.</extracomment>
        <translation>Este endereço não tem TEST, então suas palavras-chave não chegarão ao mecanismo. Manter mesmo assim?</translation>
    </message>
    <message numerus="yes">
        <source>The maximum of %Ln tabs is reached.</source>
        <extracomment>n is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>O máximo de %Ln aba foi atingido.</numerusform>
            <numerusform>O máximo de %Ln abas foi atingido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificação:</translation>
    </message>
    <message>
        <source>The character set the engine takes keywords in, as its site names it (for example EUC-KR or windows-1251).</source>
        <translation>O conjunto de caracteres em que o mecanismo recebe as palavras-chave, como o site dele o chama (por exemplo EUC-KR ou windows-1251).</translation>
    </message>
    <message>
        <source>Send as POST</source>
        <translation>Enviar como POST</translation>
    </message>
    <message>
        <source>For engines that take a search only as a form&apos;s POST request.</source>
        <translation>Para mecanismos que só aceitam uma pesquisa como requisição POST de um formulário.</translation>
    </message>
    <message>
        <source>POST body</source>
        <translation>Corpo do POST</translation>
    </message>
    <message>
        <source>The form&apos;s fields sent to the address, with TEST where the keywords belong, as in q=TEST&amp;lang=en.</source>
        <translation>Os campos do formulário enviados ao endereço, com TEST onde ficam as palavras-chave, como em q=TEST&amp;lang=en.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; is not known to this system. Leave UTF-8 unless the engine&apos;s site names another.</source>
        <translation>A codificação “%1” não é conhecida por este sistema. Deixe UTF-8, a menos que o site do mecanismo indique outra.</translation>
    </message>
    <message>
        <source>Send as POST needs a body: the form&apos;s fields with TEST where the keywords belong, for example q=TEST.</source>
        <translation>“Enviar como POST” precisa de um corpo: os campos do formulário com TEST onde ficam as palavras-chave, por exemplo q=TEST.</translation>
    </message>
</context>
<context>
    <name>sorvanta::TabBarStrip</name>
    <message>
        <source>Search engines</source>
        <translation>Mecanismos de pesquisa</translation>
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
        <translation>%1: este arquivo não é uma lista de abas nem uma descrição OpenSearch.</translation>
    </message>
    <message numerus="yes">
        <source>%n tab added</source>
        <extracomment>The import&apos;s summary begins; n is 1.</extracomment>
        <translation>
            <numerusform>%n aba adicionada</numerusform>
            <numerusform>%n abas adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tabs added</source>
        <extracomment>The import&apos;s summary begins.</extracomment>
        <translation>
            <numerusform>%n aba adicionada</numerusform>
            <numerusform>%n abas adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (already on the bar)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>, %n ignorada (já estava na barra)</numerusform>
            <numerusform>, %n ignoradas (já estavam na barra)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped (the bar holds %1 tabs at most)</source>
        <extracomment>The import&apos;s summary goes on; %1 is the most tabs the bar holds.</extracomment>
        <translation>
            <numerusform>, %n ignorada (a barra comporta no máximo %1 abas)</numerusform>
            <numerusform>, %n ignoradas (a barra comporta no máximo %1 abas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engine kept without its keyword (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on; n is 1.</extracomment>
        <translation>
            <numerusform>; %n mecanismo mantido sem sua palavra-chave (usada por outra aba ou não é uma só palavra)</numerusform>
            <numerusform>; %n mecanismos mantidos sem suas palavras-chave (usadas por outra aba ou não são uma só palavra)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n engines kept without their keywords (used by another tab, or not one word)</source>
        <extracomment>The import&apos;s summary goes on.</extracomment>
        <translation>
            <numerusform>; %n mecanismo mantido sem sua palavra-chave (usada por outra aba ou não é uma só palavra)</numerusform>
            <numerusform>; %n mecanismos mantidos sem suas palavras-chave (usadas por outra aba ou não são uma só palavra)</numerusform>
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
        <translation>Tendências</translation>
    </message>
    <message>
        <source>Searches per month</source>
        <translation>Pesquisas por mês</translation>
    </message>
    <message>
        <source>Most searched keywords per month</source>
        <translation>Palavras-chave mais pesquisadas por mês</translation>
    </message>
    <message>
        <source>Trends figures</source>
        <translation>Números das tendências</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Figure under the pointer</source>
        <translation>Valor sob o ponteiro</translation>
    </message>
    <message>
        <source>Searches</source>
        <comment>the number of searches</comment>
        <translation>Pesquisas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln searches</source>
        <extracomment>%1 is the month, as &quot;December 2026&quot;.</extracomment>
        <translation>
            <numerusform>%1: %Ln pesquisa</numerusform>
            <numerusform>%1: %Ln pesquisas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %L3</source>
        <extracomment>%1 is a keyword, %2 the month, as &quot;December 2026&quot;, %3 how often the keyword was searched then.</extracomment>
        <translation>%1, %2: %L3</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
</context>
</TS>
