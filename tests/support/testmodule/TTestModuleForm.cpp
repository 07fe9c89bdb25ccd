/*
 * Builds an MDI child in code, with a label above a grid bound to a data set, and fills the data
 * set from the server when the form is shown. The registration at the end lets a session create
 * the form by its class name alone.
 */
#include "TTestModuleForm.h"

#include <QLabel>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

TTestModuleForm::TTestModuleForm()
{
    setObjectName(QStringLiteral("TestModuleForm"));
    setCaption(QStringLiteral("测试模块"));
    setFormStyle(kv::FormStyle::MdiChild);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("客户列表"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QryCustomer = new kv::DataSet(QStringLiteral("QryCustomer"), this);
    DBGrid1 = new kv::DataGrid(QStringLiteral("DBGrid1"), this);
    DBGrid1->setDataSet(QryCustomer);
    layout->addWidget(Label1);
    layout->addWidget(DBGrid1);
}

void TTestModuleForm::doShow()
{
    OpenServerQuery(QStringLiteral("SELECT CustomerID, CustomerName FROM CustomerList ORDER BY CustomerID"), QString(),
                    *QryCustomer);
}

// Free destroys the form on closing; without it the MDI child's default would only minimise it.
void TTestModuleForm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TTestModuleForm)
