#include "ui/Unit2.h"

#include "core/EngineKeywords.h"
#include "core/InputEncoding.h"
#include "core/SearchAddress.h"
#include "core/SearchState.h"
#include "platform/DesktopShell.h"
#include "platform/UserDialogs.h"
#include "ui/EditLabel.h"
#include "ui/GradientButton.h"
#include "ui/MirroredPlaces.h"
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

// leftLimit: where the caption may begin at the farthest, when a language needs more room.
QLineEdit* labelledEdit(QWidget* parent, const QString& labelText, int labelWidth, const QRect& editPlace,
                        const QString& hint, int leftLimit = 8)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(editPlace);
    edit->setToolTip(hint);
    labelLeftOf(*edit, labelText, 3, labelWidth, leftLimit);
    return edit;
}

// A button keeps its classic place unless its caption needs more room than it
// has there, as a language's may: then it widens towards the left.
void fitButton(QPushButton& button, const QRect& classic)
{
    QRect place = classic;
    place.setLeft(std::min(classic.left(), classic.left() + classic.width() - button.minimumSizeHint().width()));
    button.setGeometry(place);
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
    //: %1 is the most tabs the bar holds.
    setWindowTitle(adding ? tr("Add Tab [max = %L1]").arg(kMaxTabs) : tr("Edit Tab"));
    setWindowIcon(QIcon(QStringLiteral(":/menu/add.svg")));
    setFont(windowFont());
    setFixedSize(ClientSize);
    move(ScreenPosition);

    LE_TabName = labelledEdit(this, tr("Tab Name:"), 53, {64, 8, 161, 19},
                              tr("Type the name of the tab you want to create."));
    LE_TabName->setObjectName(QStringLiteral("LE_TabName"));
    LE_Address = labelledEdit(this, tr("Address:", "a web address"), 41, {64, 40, 435, 19},
                              tr("Copy the web address exactly as specified below."));
    LE_Address->setObjectName(QStringLiteral("LE_Address"));
    // Its caption stays clear of the name's field, whatever the language.
    LE_Keyword = labelledEdit(this, tr("Keyword:", "the engine's keyword"), 45, {296, 8, 100, 19},
                              //: The examples stay as they are: "w" is the keyword, "lisbon" what is searched.
                              tr("Optional: a word that picks this engine, as in \"w lisbon\" or \"lisbon !w\"."),
                              LE_TabName->geometry().right() + 6);
    LE_Keyword->setObjectName(QStringLiteral("LE_Keyword"));
    LE_Keyword->setAccessibleName(tr("Keyword", "the engine's keyword"));

    Button_OK = new GradientButton(tr("Ok"), QIcon(QStringLiteral(":/buttons/ok.svg")),
                                   GradientButton::green(), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_OK->setToolTip(adding ? tr("Click Ok to add a new tab.") : tr("Click Ok to keep your changes."));

    Button_Cancel = new GradientButton(tr("Cancel"), QIcon(QStringLiteral(":/buttons/cancel.svg")),
                                       GradientButton::green(), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    fitButton(*Button_Cancel, QRect(424, 176, 75, 25));
    // Ok stays as far from Cancel as ever.
    fitButton(*Button_OK, QRect(336, 176, 75, 25).translated(std::min(0, Button_Cancel->x() - 424), 0));

    buildNote();
    buildFormRow();

    //: IE is Internet Explorer, the web browser.
    Button_StartIE = new GradientButton(tr("Start IE"), QIcon(QStringLiteral(":/buttons/browser.svg")),
                                        GradientButton::blue(), this);
    Button_StartIE->setObjectName(QStringLiteral("Button_StartIE"));
    fitButton(*Button_StartIE, QRect(424, 8, 75, 19));
    Button_StartIE->setToolTip(tr("Start Internet Explorer because it's faster."));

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
    new MirroredPlaces(*this, findChildren<QWidget*>(Qt::FindDirectChildrenOnly));

    boundary_.connect(Button_OK, &QPushButton::clicked, this, &TForm_AddTab::Button_OKClick);
    boundary_.connect(Button_Cancel, &QPushButton::clicked, this, &TForm_AddTab::Button_CancelClick);
    boundary_.connect(Button_StartIE, &QPushButton::clicked, this, &TForm_AddTab::Button_StartIEClick);
}

void TForm_AddTab::buildNote()
{
    Label_Note = new QLabel(tr("NOTE:"), this);
    Label_Note->setObjectName(QStringLiteral("Label_Note"));
    // Ends left of the note, and grows leftwards when a language needs more room.
    const int noteWidth = std::max(33, Label_Note->sizeHint().width());
    Label_Note->setGeometry(std::max(2, std::min(24, 64 - noteWidth)), 72, noteWidth, 13);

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
    //: Each line is a paragraph of the note, which wraps them; the example address follows the last.
    //: %1 is the example site's host name. TEST stays as it is: it is the word a tab's address holds.
    const QStringList lines = tr("When searching the address shoud contain a specific keyword. So, for example if you \n"
                                 "want to search with %1 the keyword is TEST and that address \n"
                                 "looks something like:")
                                  .arg(host)
                                  .split(u'\n');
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
        refusal = tr("A keyword is one word, without blanks or \"!\".");
    } else {
        const QList<TabEntry> tabs = tabs_.tabEntries();
        QStringList keywords;
        for (const TabEntry& tab : tabs)
            keywords << tab.keyword;
        const int owner = tabWithKeyword(keywords, keyword, editedTab_);
        if (owner < 0)
            return true;
        //: %1 is the keyword, %2 the caption of the tab that has it.
        refusal = tr("The keyword \"%1\" is already used by the tab \"%2\".").arg(keyword, tabs[owner].caption);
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
    //: TEST stays as it is: it is the word a tab's address holds where the keywords go.
    if (dialogs_.question(this, tr("This address has no TEST, so your keywords will not reach the engine. Keep it anyway?")))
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
    if (!tabs_.appendTab(enteredTab())) {
        //: n is the most tabs the bar holds.
        dialogs_.information(this, tr("The maximum of %Ln tabs is reached.", nullptr, kMaxTabs));
    }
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
