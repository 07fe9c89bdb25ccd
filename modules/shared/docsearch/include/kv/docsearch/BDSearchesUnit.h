#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "kv/docsearch/DocSearchUnit.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// What one document kind shows: which inputs are enabled or shown, and how the party fields read.
struct TBDSearchKind {
    QStringList names;             // the BillKindName values of this row
    bool orderEdit = false;        // 订单号 enabled
    bool noticeEdit = false;       // 通知单号 enabled
    bool checkedGroup = false;     // 审核 shown
    bool executedGroup = false;    // 执行 shown
    bool sendAcceptGroups = false; // 发出 and 验收 shown
    bool sendHidden = false;       // of the two, 发出 hidden
    bool acceptHidden = false;     // of the two, 验收 hidden
    // The first party field, its label and the grid's DM1 columns shown (otherwise left as they are);
    // the second field's label and the grid's DM2 titles (empty: unchanged).
    bool partyColumnsSet = false;
    bool firstParty = true;
    QString secondLabel;
    QString dm2Title;
    QString dm2NameTitle;
};

// What tells one module's search window from another's: its inputs, pickers, lookups and kinds.
struct TBDSearchVariant {
    QString firstLabel = QStringLiteral("厂商代码");
    QString secondLabel = QStringLiteral("仓库代码");
    bool firstIsStorage = false; // the first field picks warehouses (else suppliers)
    QString firstMode = QStringLiteral("厂商多选");
    QString dm1Prefix = QStringLiteral(" and  DM1 ");
    QString dm2Prefix = QStringLiteral(" and  DM2 ");
    bool orderNoticeEdits = true; // the 订单号 and 通知单号 edits and the 执行 group exist
    bool supplierLookup = true;   // DM1MC from the suppliers (else from the warehouses)
    bool dateEdits = false;       // the dates are date edits with clear, now and today
    QString dm1Title = QStringLiteral("供货商");
    QString dm1NameTitle = QStringLiteral("厂商名称");
    QString dm2Title = QStringLiteral("仓库");
    QStringList amountRightKinds; // kinds whose JE and BZJE follow the ListLimit row "01301"
    // The first field picks customers of SXDM 5 (DM1MC from the customers); the second field exists.
    bool customerParty = false;
    bool secondParty = true;
    // A filled number stands alone (the last filled of the four); each date only when filled.
    bool numberAlone = false;
    bool datesWhenFilled = false;
    std::vector<TBDSearchKind> kinds;
    // The labels of the linked, order and notice numbers and their grid titles.
    QString linkedLabel = QStringLiteral("关联单号");
    QString orderLabel = QStringLiteral("订单号");
    QString noticeLabel = QStringLiteral("通知单号");
    QString linkedTitle = QStringLiteral("关联单号");
    QString orderTitle = QStringLiteral("订单");
    QString noticeTitle = QStringLiteral("通知单");
    // The first field's own picker (the window its owner): on OK it gives the edit's caption and the
    // condition (empty: none) and answers true; without one the variant's party picker serves.
    std::function<bool(QWidget* owner, QString& caption, QString& condition)> firstPicker;
    // DM1MC from a server table (select, its key and name columns; the error log's name) in place of
    // the cached lists.
    QString dm1LookupSql;
    QString dm1LookupKey;
    QString dm1LookupName;
    QString dm1LookupLog;
};

// The purchase documents' variant (PurchaseModule), the warehouse documents' (WarehouseModule) and
// the wholesale documents' (WholesaleModule).
const TBDSearchVariant& PurchaseSearchVariant();
const TBDSearchVariant& WarehouseSearchVariant();
const TBDSearchVariant& WholeSaleSearchVariant();
// The production documents' variant without its processor picker (ProductionInModule adds it).
TBDSearchVariant ProductionSearchVariantBase();
// The variant of a window made without one (the class registry's): the purchase variant unless the
// module library set its own when it was loaded.
const TBDSearchVariant& ModuleSearchVariant();
void SetModuleSearchVariant(const TBDSearchVariant& variant);

// "单据查找": documents of one kind by numbers, dates, state and parties; the chosen ones are loaded
// into the context's target and the window minimises, staying open for the next search. One instance
// per module library.
class TBDSearches : public TDocSearchForm {
    Q_OBJECT
public:
    explicit TBDSearches(const TBDSearchVariant& variant = ModuleSearchVariant());
    // A module's own search window of that component name on this base.
    TBDSearches(const QString& name, const TBDSearchVariant& variant);
    ~TBDSearches() override;

    QString BillKindName;
    QString DM1Condition;
    QString DM2Condition;

    QLineEdit* cxTextEdit1 = nullptr;        // 单据编号
    QLineEdit* cxTextEdit2 = nullptr;        // 关联单号
    QLineEdit* cxTextEdit3 = nullptr;        // 订单号
    QLineEdit* cxTextEdit4 = nullptr;        // 通知单号
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 厂商代码 (移出仓)
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // 仓库代码
    kv::ButtonEdit* cxDateEdit1 = nullptr;   // from
    kv::ButtonEdit* cxDateEdit2 = nullptr;   // to
    QGroupBox* cxRadioGroup1 = nullptr;      // 审核
    QGroupBox* cxRadioGroup2 = nullptr;      // 执行
    QGroupBox* cxRadioGroup3 = nullptr;      // 验收
    QGroupBox* cxRadioGroup4 = nullptr;      // 发出
    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* SupplierList = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* PartyList = nullptr; // DM1MC's server table, when the variant names one

    void ApplyBillKind();
    // The conditions of the inputs in their order, the leading " and" removed.
    QString searchConditions() const;
    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();

protected:
    void doShow() override;
    void pickerEditCleared(QLineEdit* edit) override;

private:
    TBDSearchVariant m_variant;
    bool m_shown = false;
    QLabel* m_firstLabel = nullptr;
    QLabel* m_secondLabel = nullptr;

    void handBack();
    void applyAmountRights();
};

// The calling protocol of a document form's "查找": a window serving another form closes; the window
// is created when there is none, takes the form's context, is prepared for the kind and shown maximised.
void OpenBDSearches(const TBDSearchVariant& variant, const QString& billKindName, const TDocSearchContext& context);
// The window prepared for the kind and shown maximised (a module's own window opened the same way).
void ShowBDSearches(TBDSearches& window, const QString& billKindName);
// Closes the module's window when it serves the form of that name.
void CloseBDSearchesFor(const QString& owner);
