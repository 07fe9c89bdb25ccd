#pragma once

#include <QStackedWidget>

namespace kv {
class DataSet;
}

// A reward page of a kind that keeps no value: its box, checked and read-only.
QWidget* AllowedRewardPage(QWidget* parent, const QString& caption);

// The reward of a scheme line on one page per promotion kind (001 to 007, tabs hidden), read-only:
// points, the gifts, cash, the stored-value card, the goods, the points coupon, the discount.
class RewardPages : public QStackedWidget {
    Q_OBJECT
public:
    struct Sets {
        kv::DataSet* points;
        kv::DataSet* gifts;
        kv::DataSet* cash;
        kv::DataSet* goods;
        kv::DataSet* discount;
    };
    RewardPages(const QString& name, const Sets& sets, QWidget* parent);

    // The reward set of a kind ("001" ...); null for the kinds without one.
    kv::DataSet* setOfKind(const QString& kind) const;
    // Shows the kind's page with its set narrowed to the line's key; a line without a known kind
    // leaves the page as it was.
    void showLine(const QString& kind, const QString& expressionId);

private:
    Sets m_sets;
};
