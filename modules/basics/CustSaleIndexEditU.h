#pragma once

#include <QPointer>

#include "kv/rtl/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
class DBNumberEdit;
} // namespace kv

class TFrmCustomerSaleIndex;

// One customer's monthly targets of one year: the yearly target is the sum of the months; every save
// writes the target row and a history row, then opens the next customer of the list. The second tab
// keeps the baseline targets (the first setting, or their correction), the third the history.
class TFrmCustSaleIndexEdit : public kv::Form {
    Q_OBJECT
public:
    TFrmCustSaleIndexEdit();
    ~TFrmCustSaleIndexEdit() override;

    QWidget* Panel1;
    QLineEdit* Edit2; // customer code
    QLineEdit* Edit3; // customer name
    QLineEdit* Edit4; // year
    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    kv::DBNumberEdit* RZ[13];       // RZ0 the year, RZ1..RZ12 the months
    kv::DBNumberEdit* RzDBEdit[13]; // RzDBEdit1 the year, RzDBEdit2..RzDBEdit13 the months
    QLabel* lbl1;
    QPushButton* btn1; // 保存
    QPushButton* btn2; // 取消
    QPushButton* BtnSave;
    QPushButton* BtnEdt;
    QPushButton* BtnDef;
    QPushButton* BtnQX;
    kv::DataGrid* DBGridEh1;
    kv::DataSet* cds_main;
    kv::DataSet* cds;
    kv::DataSet* ADO_First;
    kv::DataSet* Ado_Histore;

    // The list whose current row the saves update and move on.
    QPointer<TFrmCustomerSaleIndex> List;

    // Opens the dialog on customer code, name and year text.
    void OpenFor(const QString& code, const QString& name, const QString& year);

    void btn1Click();
    void BtnEdtClick();
    void BtnDefClick();
    void BtnSaveClick();
    void BtnQXClick();
    void RzPageControl1Change(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SumMonths(kv::DBNumberEdit* const (&editors)[13], kv::DataSet& set);
    bool BlankFieldFound(kv::DBNumberEdit* const (&editors)[13]);
    void SetBaselineAtRest();
    void SetBaselineEditorsReadOnly(bool readOnly);
    void LoadBaseline();
    void LoadHistory();
    void CopyToList();
    QString CodeText() const;
    QString YearText() const;
    QString CustomerCondition(bool trimYear) const;
    QString TargetValuesSql(kv::DataSet& set) const;
    int m_tab = 0;
    bool m_first = false; // no baseline targets yet: the next save sets them
};
