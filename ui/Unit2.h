#pragma once

#include "core/Settings.h"
#include "ui/ErrorBoundary.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace sorvanta {

class DesktopShell;
class TabList;
class UserDialogs;

// The Add Tab dialog: each Ok appends one search engine to the main window's
// tab bar; the dialog stays open, keeping its texts, until Cancel or close.
// The same layout titled "Edit Tab" changes one tab: Ok closes it with the
// new texts. Ok with an address that holds no TEST asks first. An engine may
// take its keywords in another encoding, or as a POST with a body.
class TForm_AddTab : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Add, Edit };

    TForm_AddTab(TabList& tabs, UserDialogs& dialogs, DesktopShell& shell, Purpose purpose = Purpose::Add,
                 QWidget* parent = nullptr);

    // Puts the tab's caption, address, keyword and form into the fields.
    void fill(const TabEntry& tab);
    // Edit: shows the tab at `index` and waits; the new texts after Ok, nullopt after Cancel.
    std::optional<TabEntry> edit(int index, const TabEntry& tab);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildNote();
    void buildFormRow();
    // The tab the fields describe.
    TabEntry enteredTab() const;
    bool addressIsMeant();
    // A known encoding, and a body when sent as POST; says why not otherwise.
    bool formIsUsable();
    // One word that no other tab has; says why not and keeps the dialog open otherwise.
    bool keywordIsFree();

    void Button_OKClick();
    void Button_CancelClick();
    void Button_StartIEClick();

    TabList& tabs_;
    UserDialogs& dialogs_;
    DesktopShell& shell_;
    Purpose purpose_;
    ErrorBoundary boundary_;

    QLineEdit* LE_TabName = nullptr;
    QLineEdit* LE_Address = nullptr;
    QLineEdit* LE_Keyword = nullptr;
    QLineEdit* LE_Encoding = nullptr;
    QCheckBox* CB_SendAsPost = nullptr;
    QLineEdit* LE_PostBody = nullptr;
    int editedTab_ = -1;  // the tab Edit shows, whose own keyword is no clash
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Cancel = nullptr;
    QTextBrowser* Note = nullptr;
    QPushButton* Button_StartIE = nullptr;
    QLabel* Label_Note = nullptr;
};

}  // namespace sorvanta
