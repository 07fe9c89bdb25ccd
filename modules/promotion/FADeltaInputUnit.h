#pragma once

#include "kv/rtl/Form.h"

#include "RewardPages.h"

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// The scheme line entry "促销方案明细输入": rule templates of the checked kinds move into the bill's
// lines with their rewards, and out again. It works on the bill's own line and reward sets.
class TFADeltaInputFrm : public kv::Form {
    Q_OBJECT
public:
    TFADeltaInputFrm(const QString& number, kv::DataSet* lines, const RewardPages::Sets& rewards,
                     QWidget* parent = nullptr);

    kv::DataSet* FA_BaseCode;   // the kinds
    kv::DataSet* FA_Expression; // the template cache
    kv::DataSet* Candidates;    // templates of the checked kinds
    kv::DataSet* Gifts;         // the gifts of the current entry
    kv::DataSet* Products;      // the goods of the current entry
    QListWidget* cxCheckListBox1;
    kv::DataGrid* cxGrid1; // 待选列表
    QStackedWidget* EntryPages;
    QLineEdit* edtPoints;
    kv::ButtonEdit* edtGifts;
    QLineEdit* edtCash;
    kv::ButtonEdit* edtProducts;
    QLineEdit* edtZK;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    kv::DataGrid* cxGrid2; // 已选列表
    RewardPages* ChosenPages;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QAction* GiftAdd;    // 添加, on the chosen line's gifts
    QAction* GiftDelete; // 删除

    void KindsClick();
    void ShowEntryPage();
    void btnAddClick();
    void btnRemoveClick();
    void ChosenAfterScroll();
    void edtGiftsButtonClick();
    void edtProductsButtonClick();
    void GiftAddClick();
    void GiftDeleteClick();
    void btnOKClick();
    // The highest line number of the bill's lines, -1 without lines.
    int GetMaxLineNo() const;

protected:
    void doShow() override;

private:
    bool addReward(const QString& kind, const QString& key);
    bool addValue(QLineEdit* edit, kv::DataSet* rewards, const char* field, const QString& key, const QString& empty);

    QString m_number;
    kv::DataSet* m_lines;
    RewardPages::Sets m_rewards;
};
