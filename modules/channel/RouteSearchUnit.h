#pragma once

#include <QList>
#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// The channel document search: documents of one kind across any period by numbers, dates, states,
// agent, shop and (the return) manual number; the chosen ones go into the served form's list.
class TRouteSearch : public TDocSearchForm {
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
    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageList = nullptr;

    QString AgentCondition;
    QString ShopCondition;

    void SetupForKind(); // the edits, panels and columns of KindCaption; the states back to "全部"
    QString searchCondition() const;
    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit8PropertiesButtonClick();

protected:
    void doShow() override;

private:
    QList<QRadioButton*> m_states; // per panel: 全部, the flag set, the flag not set
    QLabel* m_manualLabel = nullptr;
};

// The module's one search dialog, opened for a document form's context: a dialog serving another form
// closes first.
TRouteSearch& OpenRouteSearch(const TDocSearchContext& context);
// Closes the search dialog when it serves the form of that name.
void CloseRouteSearchFor(const QString& formName);
