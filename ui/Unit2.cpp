#include "ui/Unit2.h"

#include "core/EngineKeywords.h"
#include "core/InputEncoding.h"
#include "core/SearchAddress.h"
#include "core/SearchState.h"
#include "platform/DesktopShell.h"
#include "platform/UserDialogs.h"
#include "ui/EditLabel.h"
#include "ui/GradientButton.h"
#include "ui/TabList.h"
#include "ui/WindowFont.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

#include <algorithm>

namespace sorvanta {

namespace {

constexpr QSize ClientSize{515, 216};
constexpr QPoint ScreenPosition{488, 201};

// An example search site for the note; its address shows where the keywords go.
constexpr char16_t ExampleHost[] = u"www.example.com";
constexpr char16_t ExampleAddress[] = u"http://www.example.com/search?tb=example&query=TEST";

QLineEdit* labelledEdit(QWidget* parent, const QString& labelText, int labelWidth, const QRect& editPlace,
                        const QString& hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(editPlace);
    edit->setToolTip(hint);
    labelLeftOf(*edit, labelText, 3, labelWidth, 8);
    return edit;
}

}  // namespace

TForm_AddTab::TForm_AddTab(TabList& tabs, UserDialogs& dialogs, DesktopShell& shell, Purpose purpose,
                           QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      tabs_(tabs),
      dialogs_(dialogs),
      shell_(shell),
      purpose_(purpose),
      boundary_(dialogs, *this)
{
    const bool adding = purpose_ == Purpose::Add;
    setObjectName(adding ? QStringLiteral("Form_AddTab") : QStringLiteral("Form_EditTab"));
    setWindowTitle(adding ? QStringLiteral("Add Tab [max = %1]").arg(kMaxTabs) : QStringLiteral("Edit Tab"));
    setWindowIcon(QIcon(QStringLiteral(":/menu/add.svg")));
    setFont(windowFont());
    setFixedSize(ClientSize);
    move(ScreenPosition);

    LE_TabName = labelledEdit(this, QStringLiteral("Tab Name:"), 53, {64, 8, 161, 19},
                              QStringLiteral("Type the name of the tab you want to create."));
    LE_TabName->setObjectName(QStringLiteral("LE_TabName"));
    LE_Address = labelledEdit(this, QStringLiteral("Address:"), 41, {64, 40, 435, 19},
                              QStringLiteral("Copy the web address exactly as specified below."));
    LE_Address->setObjectName(QStringLiteral("LE_Address"));
    LE_Keyword = labelledEdit(this, QStringLiteral("Keyword:"), 45, {296, 8, 100, 19},
                              QStringLiteral("Optional: a word that picks this engine, as in \"w lisbon\" or \"lisbon !w\"."));
    LE_Keyword->setObjectName(QStringLiteral("LE_Keyword"));
    LE_Keyword->setAccessibleName(QStringLiteral("Keyword"));

    Button_OK = new GradientButton(QStringLiteral("Ok"), QIcon(QStringLiteral(":/buttons/ok.svg")),
                                   GradientButton::green(), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_OK->setGeometry(336, 176, 75, 25);
    Button_OK->setToolTip(adding ? QStringLiteral("Click Ok to add a new tab.")
                                 : QStringLiteral("Click Ok to keep your changes."));

    Button_Cancel = new GradientButton(QStringLiteral("Cancel"), QIcon(QStringLiteral(":/buttons/cancel.svg")),
                                       GradientButton::green(), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Cancel->setGeometry(424, 176, 75, 25);

    buildNote();
    buildFormRow();

    Button_StartIE = new GradientButton(QStringLiteral("Start IE"), QIcon(QStringLiteral(":/buttons/browser.svg")),
                                        GradientButton::blue(), this);
    Button_StartIE->setObjectName(QStringLiteral("Button_StartIE"));
    Button_StartIE->setGeometry(424, 8, 75, 19);
    Button_StartIE->setToolTip(QStringLiteral("Start Internet Explorer because it's faster."));

    // Neither Enter nor Esc presses a button here.
    for (QPushButton* button : {Button_OK, Button_Cancel, Button_StartIE}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    setTabOrder(LE_TabName, LE_Address);
    setTabOrder(LE_Address, LE_Encoding);
    setTabOrder(LE_Encoding, CB_SendAsPost);
    setTabOrder(CB_SendAsPost, LE_PostBody);
    setTabOrder(LE_PostBody, Button_OK);
    setTabOrder(Button_OK, Button_Cancel);
    setTabOrder(Button_Cancel, Note);
    setTabOrder(Note, Button_StartIE);
    LE_TabName->setFocus();

    boundary_.connect(Button_OK, &QPushButton::clicked, this, &TForm_AddTab::Button_OKClick);
    boundary_.connect(Button_Cancel, &QPushButton::clicked, this, &TForm_AddTab::Button_CancelClick);
    boundary_.connect(Button_StartIE, &QPushButton::clicked, this, &TForm_AddTab::Button_StartIEClick);
}

void TForm_AddTab::buildNote()
{
    Label_Note = new QLabel(QStringLiteral("NOTE:"), this);
    Label_Note->setObjectName(QStringLiteral("Label_Note"));
    Label_Note->setGeometry(24, 72, std::max(33, Label_Note->sizeHint().width()), 13);

    Note = new QTextBrowser(this);
    Note->setObjectName(QStringLiteral("Note"));
    // Shorter than the window once had it, to make room for the engine's form below.
    Note->setGeometry(64, 72, 433, 57);
    Note->setAccessibleName(Label_Note->text());
    Note->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Note->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The example address is shown as a link, but following it is not the note's job.
    Note->setOpenLinks(false);
    Note->setOpenExternalLinks(false);

    const QString host = QString::fromUtf16(ExampleHost);
    const QString address = QString::fromUtf16(ExampleAddress).toHtmlEscaped();
    const QStringList lines{
        QStringLiteral("When searching the address shoud contain a specific keyword. So, for example if you "),
        QStringLiteral("want to search with %1 the keyword is TEST and that address ").arg(host),
        QStringLiteral("looks something like:"),
    };
    QString html;
    for (const QString& line : lines)
        html += QStringLiteral("<p style=\"margin:0; white-space:pre-wrap\">%1</p>").arg(line.toHtmlEscaped());
    html += QStringLiteral("<p style=\"margin:0\"><a href=\"%1\">%1</a></p>").arg(address);
    Note->setHtml(html);
}

void TForm_AddTab::buildFormRow()
{
    LE_Encoding = labelledEdit(this, tr("Encoding:"), 46, {64, 142, 90, 19},
                               tr("The character set the engine takes keywords in, as its site names it "
                                  "(for example EUC-KR or windows-1251)."));
    LE_Encoding->setObjectName(QStringLiteral("LE_Encoding"));
    LE_Encoding->setText(QStringLiteral("UTF-8"));

    CB_SendAsPost = new QCheckBox(tr("Send as POST"), this);
    CB_SendAsPost->setObjectName(QStringLiteral("CB_SendAsPost"));
    // As wide as its caption needs in the desktop's font; the body takes the rest of the row.
    CB_SendAsPost->setGeometry(162, 142, std::max(92, CB_SendAsPost->sizeHint().width()), 19);
    CB_SendAsPost->setToolTip(tr("For engines that take a search only as a form's POST request."));

    LE_PostBody = new QLineEdit(this);
    LE_PostBody->setObjectName(QStringLiteral("LE_PostBody"));
    const int bodyLeft = CB_SendAsPost->geometry().right() + 5;
    LE_PostBody->setGeometry(bodyLeft, 142, 499 - bodyLeft, 19);
    LE_PostBody->setAccessibleName(tr("POST body"));
    LE_PostBody->setToolTip(tr("The form's fields sent to the address, with TEST where the keywords belong, "
                               "as in q=TEST&lang=en."));
    LE_PostBody->setEnabled(false);
    connect(CB_SendAsPost, &QCheckBox::toggled, LE_PostBody, &QWidget::setEnabled);
}

void TForm_AddTab::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TForm_AddTab::fill(const TabEntry& tab)
{
    LE_TabName->setText(tab.caption);
    LE_Address->setText(tab.address);
    LE_Keyword->setText(tab.keyword);
    LE_Encoding->setText(isUtf8Encoding(tab.form.encoding) ? QStringLiteral("UTF-8") : tab.form.encoding);
    CB_SendAsPost->setChecked(tab.form.post.has_value());
    LE_PostBody->setText(tab.form.post.value_or(QString()));
    LE_TabName->setFocus();
}

TabEntry TForm_AddTab::enteredTab() const
{
    SearchForm form;
    if (CB_SendAsPost->isChecked())
        form.post = LE_PostBody->text();
    if (!isUtf8Encoding(LE_Encoding->text()))
        form.encoding = LE_Encoding->text().trimmed();
    return {LE_TabName->text(), LE_Address->text(), LE_Keyword->text().trimmed(), form};
}

std::optional<TabEntry> TForm_AddTab::edit(int index, const TabEntry& tab)
{
    editedTab_ = index;
    fill(tab);
    const bool accepted = exec() == QDialog::Accepted;
    editedTab_ = -1;
    if (!accepted)
        return std::nullopt;
    return enteredTab();
}

bool TForm_AddTab::keywordIsFree()
{
    const QString keyword = LE_Keyword->text().trimmed();
    QString refusal;
    if (!isValidEngineKeyword(keyword)) {
        refusal = QStringLiteral("A keyword is one word, without blanks or \"!\".");
    } else {
        const QList<TabEntry> tabs = tabs_.tabEntries();
        QStringList keywords;
        for (const TabEntry& tab : tabs)
            keywords << tab.keyword;
        const int owner = tabWithKeyword(keywords, keyword, editedTab_);
        if (owner < 0)
            return true;
        refusal = QStringLiteral("The keyword \"%1\" is already used by the tab \"%2\".").arg(keyword, tabs[owner].caption);
    }
    dialogs_.information(this, refusal);
    LE_Keyword->setFocus();
    return false;
}

bool TForm_AddTab::formIsUsable()
{
    if (!isKnownEncoding(LE_Encoding->text())) {
        dialogs_.information(this, tr("The encoding \"%1\" is not known to this system. Leave UTF-8 unless "
                                      "the engine's site names another.")
                                       .arg(LE_Encoding->text().trimmed()));
        LE_Encoding->setFocus();
        return false;
    }
    if (CB_SendAsPost->isChecked() && LE_PostBody->text().isEmpty()) {
        dialogs_.information(this, tr("Send as POST needs a body: the form's fields with TEST where the "
                                      "keywords belong, for example q=TEST."));
        LE_PostBody->setFocus();
        return false;
    }
    return true;
}

bool TForm_AddTab::addressIsMeant()
{
    const QStringView placeholder(kPlaceholder);
    const bool inBody = CB_SendAsPost->isChecked() && LE_PostBody->text().contains(placeholder);
    if (LE_Address->text().contains(placeholder) || inBody)
        return true;
    if (dialogs_.question(this, QStringLiteral("This address has no TEST, so your keywords will not reach the "
                                               "engine. Keep it anyway?")))
        return true;
    LE_Address->setFocus();
    return false;
}

void TForm_AddTab::Button_OKClick()
{
    if (!keywordIsFree() || !formIsUsable() || !addressIsMeant())
        return;
    if (purpose_ == Purpose::Edit) {
        accept();
        return;
    }
    if (!tabs_.appendTab(enteredTab()))
        dialogs_.information(this, QStringLiteral("The maximum of %1 tabs is reached.").arg(kMaxTabs));
}

void TForm_AddTab::Button_CancelClick()
{
    reject();
}

void TForm_AddTab::Button_StartIEClick()
{
    shell_.startWebBrowser();
}

}  // namespace sorvanta
