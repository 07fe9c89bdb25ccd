#pragma once

#include "kv/framework/CustomerPickerBase.h"

class QLineEdit;

// The order fairs' dealer and shop picker "经销商\商店 选择": dealers, shops and agent shops in use
// (kinds 3, 4 and 7), none under a self-run big area. By SelectMode: "OrderCustomerSel" writes the
// ticked ones into the fair's participants, "OrderQualityList" answers the ticked codes as a list,
// "经销商多选" a condition on the customers' default receiving warehouses (as PickMany takes it),
// anything else one row left in Temp.
class TCustomerSel1 : public TCustomerPickerBase {
    Q_OBJECT
public:
    TCustomerSel1();
    ~TCustomerSel1() override;

    QString ExtraCondition;       // " and ..." added to the base query
    bool AllowMultiSelect = true; // several rows may be ticked
    QString QueryFairCode;        // "OrderCustomerSel": the fair whose participants are read
    QString FairCode;             // "OrderCustomerSel": the fair written into new participants
    QString ResultList;           // "OrderQualityList": "('A','B') " or empty

    kv::DataSet* ADO_Temp = nullptr; // "OrderCustomerSel": the fair's participant rows

    // "指标完成率范围值", hidden unless the caller shows it: the rates written into the participants.
    QGroupBox* RzGroupBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;   // 谷值率(%): MinCompRote
    QLineEdit* RzEdit1 = nullptr; // 峰值率(%): MaxCompRote

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FillTree() override;
    QString baseQuery() override;
    ListQuery showQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    bool multiAllowed() const override { return AllowMultiSelect; }
    QString multiSelectMode() const override { return QStringLiteral("经销商多选"); }
    QString resultCodeField() const override { return QStringLiteral("DefStock"); }
    QString resultNameField() const override { return QStringLiteral("CustomerName"); }
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noRowMessage() const override { return QStringLiteral("请选择经销商！"); }
    bool confirmOwn(bool all, const QString& caption) override;
    bool canToggle() override;
    void tickChanged(bool ticked) override;

private:
    bool participantMode() const;
    void readParticipants(bool none);
    QString fairCondition(const QString& where) const;
    bool checkRate(QLineEdit* edit);
    void writeRates();

    QString m_searched;                   // the condition of the last search
    QString m_searchedText;               // its text
    QString m_where;                      // the tree conditions and the last search's, as the list was read
    bool m_checking = false;              // a refusal's message is up
    const QLineEdit* m_refused = nullptr; // the rate whose text was refused last
};
