/*
 * Checks that OwnDirectionDelegate gives each list item a layout direction taken from its own
 * text, while the text stays on the list's side. OpenDelegate subclasses it only to call the
 * protected initStyleOption. It reports the resulting direction, and the visual alignment that
 * this direction and displayAlignment produce.
 */
#include "ui/OwnDirectionDelegate.h"

#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The option a keyword is drawn with.
struct Drawn {
    Qt::LayoutDirection direction;
    Qt::Alignment alignment;
};

class OpenDelegate : public sorvanta::OwnDirectionDelegate {
public:
    using OwnDirectionDelegate::OwnDirectionDelegate;

    Drawn drawn(const QListWidget& list, int row) const
    {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        // A left start alignment is set so that visualAlignment can show where the delegate placed
        // the text.
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        initStyleOption(&option, list.model()->index(row, 0));
        // visualAlignment turns a logical AlignLeft into AlignRight when the direction is right to
        // left, so this reports the side the text is drawn on.
        return {option.direction, QStyle::visualAlignment(option.direction, option.displayAlignment)};
    }
};

}  // namespace

class OwnDirectionDelegateTest : public QObject {
    Q_OBJECT
private slots:
    void eachKeywordReadsItsOwnWay_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("list");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Qt::Alignment>("side");
        QTest::newRow("latin, left to right") << Qt::LeftToRight << "c++" << Qt::LeftToRight << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("persian, left to right") << Qt::LeftToRight << "تهران c++" << Qt::RightToLeft
                                                << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("latin, right to left") << Qt::RightToLeft << "c++" << Qt::LeftToRight
                                              << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("persian, right to left") << Qt::RightToLeft << "تهران" << Qt::RightToLeft
                                                << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("digits only follow the list") << Qt::RightToLeft << "300" << Qt::LeftToRight
                                                     << Qt::Alignment(Qt::AlignRight);
    }
    // A keyword starting with Persian letters reads right to left even in a left-to-right list.
    // Latin text or digits read left to right even in a right-to-left list. In every row, the
    // drawn side matches the list.
    void eachKeywordReadsItsOwnWay()
    {
        QFETCH(Qt::LayoutDirection, list);
        QFETCH(QString, keyword);
        QListWidget view;
        view.setLayoutDirection(list);
        view.addItem(keyword);
        const OpenDelegate delegate;
        const Drawn drawn = delegate.drawn(view, 0);
        QTEST(drawn.direction, "direction");
        QFETCH(Qt::Alignment, side);
        // The check uses & because the alignment also carries the vertical flag.
        QVERIFY(drawn.alignment & side);
    }
};

QTEST_MAIN(OwnDirectionDelegateTest)
#include "OwnDirectionDelegateTest.moc"
