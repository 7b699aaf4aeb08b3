#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace sorvanta {

class WebView;

// One engine's pane of a compare: a thin header naming the engine, with its
// close box, over a browser of its own.
class ComparePane : public QWidget {
    Q_OBJECT
public:
    ComparePane(WebView& browser, QWidget* parent = nullptr);

    WebView& browser() const { return browser_; }
    QString engine() const;
    void setEngine(const QString& caption);
    void setHeaderShown(bool shown);
    bool isHeaderShown() const;
    // A header button of the compare as a whole, placed before the close box.
    void addHeaderButton(QToolButton& button);
    void setCloseHint(const QString& hint);

signals:
    void closeRequested();

private:
    WebView& browser_;
    QWidget* header_;
    QLabel* engine_;
    QToolButton* close_;
};

}  // namespace sorvanta
