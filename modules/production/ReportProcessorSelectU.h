#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace kv {
class CheckTree;
class DataGrid;
class DataSet;
} // namespace kv

// "加工商选择": processors chosen from one marked list, as whole types from the type tree, or gathered
// from several types into a second list. After OK the caller reads ProcessorCondition (a condition over
// VWM_Processor beginning " and ", empty for no restriction) and ProcessorCaption. Modal; made and
// freed by its caller.
class TReportProcessorSelect;

// The picker shown modally: on OK (true) its caption and the condition on a document's DM1,
// " and dm1 in (select ProcessorCode from VWM_Processor where 1=1 <condition>)", empty when the
// choice limits nothing.
bool PickProcessor(QWidget* owner, QString& caption, QString& condition);

class TReportProcessorSelect : public kv::Form {
    Q_OBJECT
public:
    explicit TReportProcessorSelect(QWidget* owner = nullptr);
    ~TReportProcessorSelect() override;

    QString ProcessorCondition;
    QString ProcessorCaption;

    kv::CheckTree* tv1 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // 加工商
    QRadioButton* RadioButton2 = nullptr; // 加工商大类
    QRadioButton* RadioButton3 = nullptr; // 多类别组合
    QRadioButton* RadioButton4 = nullptr; // 代码
    QRadioButton* RadioButton5 = nullptr; // 名称
    QLineEdit* edtsp = nullptr;
    QPushButton* btnSearch = nullptr;      // 查询
    QPushButton* RzShapeButton1 = nullptr; // 全选
    QPushButton* RzShapeButton2 = nullptr; // 不选
    QPushButton* btnAllTo = nullptr;
    QPushButton* btnTo = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnAllBack = nullptr;
    QPushButton* btnOk = nullptr;      // 确定
    QPushButton* btnCancel = nullptr;  // 取消
    kv::DataGrid* DBGridEh1 = nullptr; // the candidates
    kv::DataGrid* DBGridEh2 = nullptr; // the candidates beside the chosen list
    kv::DataGrid* DBGridEh3 = nullptr; // the chosen list
    kv::DataSet* TypeTable = nullptr;
    kv::DataSet* Temp = nullptr;
    kv::DataSet* temp1 = nullptr;

    // A press on a node's check mark: the type condition built and the candidates read again.
    void ToggleNodeCheck(QTreeWidgetItem* node);
    QString BuildTypeCondition();
    void searchClick();
    void modeClick();
    void markCurrent(); // double click on a candidate
    void markAll(bool marked);
    void moveAllTo();
    void moveTo();
    void moveBack();
    void moveAllBack();
    void okClick();

protected:
    void doShow() override;
    bool closeQuery() override;

private:
    QString m_condition;
    bool m_building = false;
    bool m_mayClose = true;
    QGroupBox* m_single = nullptr;
    QWidget* m_ticks = nullptr;
    QWidget* m_twoLists = nullptr;

    void fillTree();
    // The candidates of the condition, every one marked or none; a failure raised when asked.
    void loadCandidates(bool marked);
    void appendTo(kv::DataSet& list, kv::DataSet& from, bool allFields);
    bool holds(kv::DataSet& list, const QString& code);
    // The marked rows' codes and names into the results.
    void buildChosenCondition(kv::DataSet& list);
};
