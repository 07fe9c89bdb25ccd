#pragma once

#include <QString>
#include <QStringList>

#include "kv/rtl/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QMenu;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

namespace warehouse {

// One level of detail of a ledger: the kind codes ("已确认" and "全部"), the list name of its layout.
struct LedgerLevel {
    const char* kind;
    const char* allKind;
    const char* listName;
};

// What tells the two ledgers apart: the running ledger (one row per journal row) and the period
// detail statistics (one row per warehouse and product, closing figures computed here).
struct LedgerParams {
    const char* formName;
    const char* caption;
    bool running;
    const char* priceRight;
    const char* exportRight;
    LedgerLevel levels[4]; // product, colour, size, colour and size
};

// "仓库进销存" ledgers: the condition panel (warehouses, products, period, state, price, level of
// detail), the run of St_StorageDataAnalyse into the level's data set with columns built per run
// under two-level titles and footer sums, the saved layouts by list name and the export. Not
// registered: the shell opens the two ledgers.
class TStorageLedgerBase : public kv::Form {
    Q_OBJECT
public:
    explicit TStorageLedgerBase(const LedgerParams& params);
    ~TStorageLedgerBase() override;

    kv::ButtonEdit* edt1 = nullptr; // 仓库
    kv::ButtonEdit* edt2 = nullptr; // 商品
    QDateEdit* dpt1 = nullptr;
    QDateEdit* dpt2 = nullptr;
    QComboBox* cbx1 = nullptr; // 状态
    QComboBox* cbx2 = nullptr; // 价格选定 (item data: PriceName)
    QCheckBox* chk1 = nullptr; // 颜色
    QCheckBox* chk2 = nullptr; // 尺码
    QToolButton* RzBitBtn1 = nullptr;
    QToolButton* RzBitBtn2 = nullptr;
    QToolButton* RzMenuButton1 = nullptr;
    QAction* EXCEL1 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N6 = nullptr;
    kv::DataGrid* grd1 = nullptr;
    kv::DataSet* Ado_Pro = nullptr;
    kv::DataSet* Ado_Pro_Col = nullptr;
    kv::DataSet* Ado_Pro_Size = nullptr;
    kv::DataSet* Ado_Pro_Col_Size = nullptr;
    kv::DataSet* ADO_Price = nullptr;
    kv::DataSet* ADOQ = nullptr;

    QString StorageCondition; // " and ckdm " + the picker's fragment
    QString ProductCondition; // " and ProductID " + the picker's fragment
    QString ListName;         // the layout list of the last run

    void edt1PropertiesButtonClick();
    void edt2PropertiesButtonClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void EXCEL1Click();
    void N3Click();
    void N4Click();
    void N6Click();

    // The data set, kind and key count the level of detail and the state choose.
    int levelIndex() const;
    QString kindCode() const;
    // The statement of a run.
    QString runStatement() const;

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override; // the window is freed
    // The fields of a level's data set, declared once: the key fields and the figures.
    virtual void declareFields(kv::DataSet& set, bool colour, bool size);
    // The fields that become grid columns (the detail statistics leave out SelPrice).
    virtual bool isColumnField(const QString& field) const;
    // The group title of the figure column at a position after the key columns (from 1).
    virtual QString groupTitle(int position) const = 0;
    kv::DataSet* levelSet(int index) const;
    QMenu* menu = nullptr;

private:
    void buildLayout();
    void buildColumns(kv::DataSet& set);
    const LedgerParams& m_params;
};

// The captions of the key fields the two ledgers share.
QString LedgerFieldCaption(const QString& field);

} // namespace warehouse
