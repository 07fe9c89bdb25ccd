#pragma once

#include "kv/framework/PickerUnit.h"

class PickerTwoLists;
class QComboBox;

// The order fairs' product choice "商品选择": products of SpList by a code or name prefix or by the
// eight product properties. By SelectMode: "OrderClassProductSel" saves the ticked products into
// the fair's products (with their class, and the chosen style direction and wave) and every colour
// of each into the fair's colours; "商品多选" answers a condition on ProductID and a text; anything
// else one row left in Temp.
class TProductDSel : public TPickerForm {
    Q_OBJECT
public:
    TProductDSel();
    ~TProductDSel() override;

    QString FairCode;
    QString ExtraCondition;
    QString ResultText;                 // "商品多选": as ResultCaption
    bool AllowMultiSelect = true;       // several rows may be ticked
    kv::DataSet* SpProperty1 = nullptr; // the first property's values; the caller may replace them
    kv::DataSet* KuanXiang = nullptr;
    kv::DataSet* PoDuan = nullptr;
    kv::DataSet* PendingFairProducts = nullptr; // "OrderClassProductSel": rows of OrderClassGLSP
    QWidget* GroupBox5 = nullptr;               // the style direction and wave; hidden unless shown
    QComboBox* cbKuanXiang = nullptr;
    QComboBox* cbPoDuan = nullptr;
    PickerTwoLists* TwoLists = nullptr; // 支持多类别: the candidates and the chosen list (Temp1)

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    bool multiAllowed() const override { return AllowMultiSelect; }
    QString multiSelectMode() const override { return QStringLiteral("商品多选"); }
    QString resultCodeField() const override { return QStringLiteral("ProductID"); }
    QString resultNameField() const override { return QStringLiteral("ProductID"); }
    QString selectionOpening() const override { return QStringLiteral(" AND ProductID in ("); }
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noRowMessage() const override { return QStringLiteral("请选择商品！"); }
    bool confirmOwn(bool all, const QString& caption) override;
    void tickChanged(bool ticked) override;
    void beforeConfirm() override;
    bool allChosen(int ticked, int rows) const override;
    void applyMode(bool property) override;
    void pickerClosed() override;
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fairMode() const;
    void twoListsClick();
    void forgetPending();
    void addPending();
    QString currentCondition() const;
    bool saveFairProducts();

    PropertyTables Properties;
};
