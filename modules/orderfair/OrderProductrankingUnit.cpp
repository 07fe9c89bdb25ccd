/*
 * Ranks a fair's ordered products in a pivot filled by one SQL statement that joins two groupings
 * of the same view. doShow loads the fair list and the cube's layout, RzBitBtn1Click runs the text
 * from runStatement into the cube's result set, and the Excel action exports the cube under the
 * fair of the last successful run.
 */
#include "OrderProductrankingUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "FairAnalysisShared.h"

namespace {

// Serves both as the name given to the cube and as the title given to its export; the window
// caption is a different text.
const QString kRankingList = QStringLiteral("订货会商品排名数据分析报表");

StatWindowValues rankingWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("OrderProductranking");
    values.caption = QStringLiteral("订货商品排名报表");
    values.exportRight = QStringLiteral("003-003-001");
    values.menuCaption = QStringLiteral("操作");
    return values;
}

const StatCubeLayout& rankingLayout()
{
    using kv::CubeOrientation;
    const auto row = [](const char* name, const char* caption) {
        return StatCubeField{CubeOrientation::Row, QString::fromLatin1(name), QString::fromUtf8(caption), true, {}};
    };
    const auto data = [](const char* name, const char* caption) {
        return StatCubeField{CubeOrientation::Data, QString::fromLatin1(name), QString::fromUtf8(caption), true,
                             QStringLiteral("#,##0.00")};
    };
    // A single static instance, so the reference handed to loadTableLayout and deleteLayout stays
    // valid after the call.
    static const StatCubeLayout table{{row("YwType", "业务类型"), row("CustomerName", "经销商"), row("DLMC", "大类"),
                                       row("ProductID", "商品编码"), row("ProductName", "商品名称"),
                                       row("GG1DM", "颜色代码"), row("GG1MC", "颜色名称"), data("SL", "数量"),
                                       data("JE", "金额"), data("BZJE", "标准金额")},
                                      {},
                                      QStringLiteral("#,##0.00")};
    return table;
}

} // namespace

TOrderProductranking::TOrderProductranking() : TStatWindow(rankingWindowValues())
{
    cbFair = fairanalysis::addFairCombo(this, options, "cbFair", QStringLiteral("订货会类型"));
    Cube = new TStatCube(kRankingList, this);
    body->addWidget(Cube);
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Cube->exportExcel(kRankingList, {QStringLiteral("订货会：") + m_fair}); });
    N1 = addMenuItem("N1", "显示格式", [this] { Cube->setupFields(); });
    N2 = addMenuItem("N2", "保存格式", [this] { Cube->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { Cube->deleteLayout(rankingLayout()); });
}

TOrderProductranking::~TOrderProductranking() = default;

void TOrderProductranking::doShow()
{
    TStatWindow::doShow();
    fairanalysis::fillFairs(cbFair, QStringLiteral("select LBDM,LBMC from OrderClass"), true);
    Cube->loadTableLayout(rankingLayout());
}

// The two WHERE conditions complement each other: isnull turns a missing IsSelfShopBigArea into 0,
// so each order row of the fair lands in exactly one half. If customers A and B in the first half
// order 10 and 5 of a product in one colour, they give two rows; if two customers in the second
// half order 3 and 4, they give one row of 7.
QString TOrderProductranking::runStatement(const QString& fair)
{
    const QString f = quotedSql(fair);
    // Each half has its own %1 and its own arg call, since arg reaches only the literal it is
    // called on. UNION ALL matches columns by position, so a column added to one half must be
    // added at the same place in the other. It also keeps equal rows: the first half groups by
    // CustomerID without selecting it, so two customers of the same name with equal figures both
    // survive.
    return QStringLiteral(
               "SELECT ywType,CustomerName,dlmc,ProductID,ProductName,gg1dm,gg1mc,sl,je,bzje  FROM (  "
               "SELECT CONVERT(VARCHAR(20),'直营') YWType,CustomerName,dlmc,ProductID,ProductName,SpProperty1 "
               "GG1DM,GG1MC,sum(sl) SL,sum(je) je,sum(BZJE) BZJE  FROM VW_OrderGoodsList WHERE "
               "OrderGMBillType=%1 AND isnull(IsSelfShopBigArea,0)=1 ")
               .arg(f)
           + QStringLiteral(" GROUP BY CustomerID,CustomerName,dldm,dlmc,ProductID,ProductName,SpProperty1,gg1mc ")
           + QStringLiteral(" UNION ALL ")
           + QStringLiteral(
               " SELECT '代理' YWType,'代理' CustomerName,dlmc,ProductID,ProductName,SpProperty1 gg1dm,gg1mc,"
               "sum(sl) SL,sum(je) je,sum(BZJE) BZJE ")
           + QStringLiteral(" FROM VW_OrderGoodsList WHERE OrderGMBillType=%1 AND isnull(IsSelfShopBigArea,0)<>1 ")
                 .arg(f)
           + QStringLiteral(" GROUP BY dldm,dlmc,ProductID,ProductName,SpProperty1,gg1mc) b ");
}

void TOrderProductranking::RzBitBtn1Click()
{
    const QString fair = fairanalysis::fairCode(cbFair);
    if (fair.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择订货类型..."), kv::MessageKind::Error);
        cbFair->setFocus();
        return;
    }
    // The fair is copied into the lambda, so the statement and m_fair use the code checked above.
    runWaiting([this, fair] {
        try {
            Cube->result()->close();
            OpenServerQuery(runStatement(fair), QString(), *Cube->result());
            Cube->refresh();
            // Reached only when the query and the refresh have not thrown, so the export heading
            // names the fair of a completed run.
            m_fair = fair;
        } catch (const std::exception&) {
            ShowWaitMessage(QString());
            kv::messageDlg(QStringLiteral("远程连接错误..."), kv::MessageKind::Error);
        }
    });
}

KV_REGISTER_CLASS(TOrderProductranking)
