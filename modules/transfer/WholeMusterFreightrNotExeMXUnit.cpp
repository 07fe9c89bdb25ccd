/*
 * Builds a window that lists, in a read-only grid over a set supplied by the caller, the senders
 * whose usable stock is too small, with one button that closes it.
 */
#include "WholeMusterFreightrNotExeMXUnit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TWholeMusterFreightrNotExeMX::TWholeMusterFreightrNotExeMX(kv::DataSet* judged)
{
    setObjectName(QStringLiteral("WholeMusterFreightrNotExeMX"));
    setCaption(QStringLiteral("可用数不足调出方信息"));
    resize(760, 360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("有仓库可用数不能满足调货数，系统不予以该业务继续操作。"), this));
    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    // The set must offer these fields; the name fields, such as OutStoreName and GG1MC, are the
    // lookups TFrmWholeMusterFreight adds to cds_ExeJudge.
    for (const auto& [field, title] :
         {std::pair{"OutStoreCode", "调出仓代码"}, std::pair{"OutStoreName", "调出仓名称"},
          std::pair{"ProductID", "商品代码"}, std::pair{"ProductName", "商品名称"}, std::pair{"SpProperty1", "颜色码"},
          std::pair{"GG1MC", "颜色名"}, std::pair{"SpProperty2", "尺码"}, std::pair{"GG2MC", "尺码名"},
          std::pair{"SL", "调货数"}, std::pair{"s_kys", "可用数"}, std::pair{"cys", "差异数"}})
        cxGrid1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);
    // The set stays the caller's and has to remain open while the window shows it.
    cxGrid1->setDataSet(judged);
    layout->addWidget(cxGrid1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("上面显示的为不能满足的具体信息！！！"), this));
    bottom->addStretch();
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
}

TWholeMusterFreightrNotExeMX::~TWholeMusterFreightrNotExeMX() = default;

// Closing destroys the window, so a pointer to it must not be used afterwards.
void TWholeMusterFreightrNotExeMX::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }
