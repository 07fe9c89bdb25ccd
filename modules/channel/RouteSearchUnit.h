#pragma once

#include <QPointer>
#include <QString>

#include "kv/rtl/Form.h"

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

class TRouteSearch;

// One search dialog in the module, with what the find button of a document form set for it: the
// opening SELECT with the operator's rights condition, the form it serves and the list it fills.
extern QPointer<TRouteSearch> RouteSearch;
extern QString RouteSearchBaseSql;
extern QString RouteSearchServedForm;
extern QPointer<kv::DataSet> RouteSearchTarget;

// Closes the search dialog when it serves the form of that name.
void CloseRouteSearchFor(const QString& formName);

// The channel document search: documents of one kind across any period by numbers, dates, states,
// agent, shop and (the return) manual number; the chosen ones go into the served form's list.
class TRouteSearch : public kv::Form {
    Q_OBJECT
public:
    TRouteSearch();
    ~TRouteSearch() override;

    QString KindCaption; // "渠道配货申请单" ...

    QLineEdit* RzEdit1 = nullptr;            // number
    QLineEdit* RzEdit2 = nullptr;            // linked number
    QLineEdit* RzEdit3 = nullptr;            // request number
    QLineEdit* RzEdit4 = nullptr;            // notice number
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // agents
    kv::ButtonEdit* cxButtonEdit8 = nullptr; // shop
    QLineEdit* cxTextEdit13 = nullptr;       // manual number
    QDateEdit* DateTimePicker1 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QWidget* Panel2 = nullptr; // check
    QWidget* Panel3 = nullptr; // execution
    QWidget* Panel4 = nullptr; // acceptance
    QWidget* Panel5 = nullptr; // sent
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageList = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;

    QString AgentCondition;
    QString ShopCondition;

    void SetupForKind(); // the edits, panels and columns of KindCaption; the states back to "全部"
    QString searchCondition() const;
    void RzBitBtn1Click();
    void N1Click();
    void N2Click();
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit8PropertiesButtonClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QRadioButton*> m_states; // per panel: 全部, the flag set, the flag not set
    QLabel* m_manualLabel = nullptr;
};
