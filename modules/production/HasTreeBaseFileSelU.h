#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
class DBTreeView;
} // namespace kv

// What a tree-coded type picker lists: its caption, the type table and its columns, the item table,
// its columns and their captions, single or multiple choice and a condition after the item table.
struct TTypePickerSetup {
    QString caption;
    QString typeTable;
    QString typeCode;
    QString typeName;
    QString typeUp;
    QString typePath;
    QString itemTable;
    QString itemCode;
    QString codeCaption;
    QString itemName;
    QString nameCaption;
    QString itemTypeCode;
    QString typeCodeCaption;
    QString itemTypeName;
    QString typeNameCaption;
    QString itemPath;
    bool multiple = true;
    QString condition;
};

// The processor picker's values: the processor types and processors.
TTypePickerSetup ProcessorPickerSetup();

// "类型选择": the type tree on the left, the items of the chosen type and all its descendants on the
// right (their path code begins with the type's); one item taken (double click or OK) or several marked.
// Modal; made and freed by its caller, which reads Temp after OK (filtered to the marks when
// multiple).
class THasTreeBaseFileSel : public kv::Form {
    Q_OBJECT
public:
    THasTreeBaseFileSel();
    ~THasTreeBaseFileSel() override;

    // The type tree and every item read, unmarked.
    void SetupTypePicker(const TTypePickerSetup& setup);
    // The mark column shown only for a multiple choice.
    void SetMultiple(bool multiple);

    kv::DataSet* Types = nullptr;
    kv::DataSet* Items = nullptr;
    kv::DataSet* Temp = nullptr;
    kv::DBTreeView* cxDBTreeList1 = nullptr;
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QComboBox* cbLocate = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* btnLocate = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void typeChosen(const QString& key);
    void btnLocateClick();
    void gridDblClick();

protected:
    void doShow() override;

private:
    TTypePickerSetup m_setup;
    bool m_building = false;

    // Temp refilled with the items whose path code begins with path (every item when empty), unmarked.
    void fillItems(const QString& path);
};
