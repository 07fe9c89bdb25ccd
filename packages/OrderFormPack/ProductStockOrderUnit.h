#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
class PropertyGrid;
class ToolBar;
} // namespace kv

// The ADO connection of the form: never opened; its connection string (provider, user and database,
// no password) is a deployment setting.
struct TADOConnection {
    QString ConnectionString;
    bool Connected = false;
};

// The purchase order browser: a form definition without event code; nothing is open when it is
// created.
class TProductStockOrder : public kv::Form {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TProductStockOrder(QWidget* owner = nullptr);
    ~TProductStockOrder() override;

    QStatusBar* StatusBar1 = nullptr;
    QSplitter* RzSizePanel1 = nullptr;
    kv::DataGrid* DBGrid1 = nullptr;
    QWidget* Panel2 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton* ToolButtons[9] = {};
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* chktm = nullptr;
    QCheckBox* chksl = nullptr;
    QLineEdit* edttm = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QTabWidget* RzPageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    kv::PropertyGrid* wwDataInspector1 = nullptr;
    kv::DataGrid* DBGrid2 = nullptr;
    kv::PropertyGrid* wwDataInspector2 = nullptr;

    TADOConnection ADOConnection1;
    QString ADOTable1 = QStringLiteral("PurchaseOrder");   // through ADOConnection1
    QString ADOTable2 = QStringLiteral("PurchaseOrderMX"); // through ADOConnection1
    kv::DataSet* ClientDataSet1 = nullptr;                 // provider DataSetProvider1 (ADOTable1)
    kv::DataSet* ClientDataSet2 = nullptr;                 // provider DataSetProvider1
    kv::DataSet* ClientDataSet3 = nullptr;                 // provider DataSetProvider2 (ADOTable2)
    kv::DataSet* ClientDataSet4 = nullptr;                 // provider DataSetProvider1
};

// The unit's initialisation and finalisation: the first registers the class, the last unregisters it.
void ProductStockOrderUnitInitialize();
void ProductStockOrderUnitFinalize();
