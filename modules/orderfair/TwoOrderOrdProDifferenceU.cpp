/*
 * Compares what was ordered at two fairs in a cube window. The user chooses a target fair, a
 * comparison fair and, if wanted, some parties; the query button then runs a stored procedure into
 * the cube's result set and refreshes the cube. The fair names of the last successful query are
 * kept for the heading of the Excel export. The menu items show, save and reset the cube's layout,
 * whose default comes from differenceLayout.
 */
#include "TwoOrderOrdProDifferenceU.h"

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
#include "kv/widgets/ButtonEdit.h"

#include "FairAnalysisShared.h"

namespace {

const QString kDifferenceList = QStringLiteral("两次订货会订货商品差异一览表");

StatWindowValues differenceWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("TwoOrderOrdProDifference");
    values.caption = QStringLiteral("两次订货会订货商品差异一览表");
    values.exportRight = QStringLiteral("003-008-001");
    values.menuCaption = QStringLiteral("操作");
    return values;
}

// The table is a static local, built at the first call and then shared, so the returned reference
// stays valid for doShow and the menu item alike.
const StatCubeLayout& differenceLayout()
{
    using kv::CubeOrientation;
    // Captions hold Chinese text and must be read as UTF-8, while the field names are plain ASCII.
    // Only data fields get a number format.
    const auto field = [](CubeOrientation area, const char* name, const char* caption) {
        return StatCubeField{area, QString::fromLatin1(name), QString::fromUtf8(caption), true,
                             area == CubeOrientation::Data ? QStringLiteral("#,##0.00") : QString()};
    };
    // LBMC is the one column field, which sets the fairs side by side over the same customer,
    // product, colour and size.
    static const StatCubeLayout table{
        {field(CubeOrientation::Row, "CustomerName", "订货商"), field(CubeOrientation::Row, "DLMC", "大类"),
         field(CubeOrientation::Row, "ProductID", "商品代码"), field(CubeOrientation::Row, "ProductName", "商品名称"),
         field(CubeOrientation::Row, "gg1dm", "颜色代码"), field(CubeOrientation::Row, "gg1mc", "颜色"),
         field(CubeOrientation::Row, "gg2dm", "尺码代码"), field(CubeOrientation::Row, "gg2mc", "尺码"),
         field(CubeOrientation::Column, "LBMC", "订货会"), field(CubeOrientation::Data, "SL", "数量"),
         field(CubeOrientation::Data, "JE", "金额")},
        {},
        QStringLiteral("#,##0.00")};
    return table;
}

} // namespace

TTwoOrderOrdProDifference::TTwoOrderOrdProDifference() : TStatWindow(differenceWindowValues())
{
    cbTarget = fairanalysis::addFairCombo(this, options, "cbTarget", QStringLiteral("目的订货会"));
    cbComparison = fairanalysis::addFairCombo(this, options, "cbComparison", QStringLiteral("对比订货会"));
    edtParty = fairanalysis::addPartyBox(this, options, "edtParty", QStringLiteral("订货商"));
    // m_list is filled here and read again by quotedParties when the query runs, so box and list
    // have to stay in step.
    kv::connect(edtParty, &kv::ButtonEdit::buttonClicked, this, [this] {
        fairanalysis::pickParties(cbTarget, edtParty, QStringLiteral(" AND (isnull(sxdm,'')=4 or isnull(sxdm,'')=7)"),
                                  QStringLiteral("请选择订货会类型..."), m_list);
    });
    Cube = new TStatCube(kDifferenceList, this);
    body->addWidget(Cube);
    // The heading uses the stored names, not the combos: these may have been changed since the
    // query, and the sheet must name the fairs whose figures it holds.
    kv::connect(EXCEL1, &QAction::triggered, this, [this] {
        Cube->exportExcel(kDifferenceList, {QStringLiteral("目的订货会：") + m_targetName
                                            + QStringLiteral("  对比订货会：") + m_comparisonName});
    });
    N1 = addMenuItem("N1", "显示格式", [this] { Cube->setupFields(); });
    N2 = addMenuItem("N2", "保存格式", [this] { Cube->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { Cube->deleteLayout(differenceLayout()); });
}

TTwoOrderOrdProDifference::~TTwoOrderOrdProDifference() = default;

// Both combos are filled from the same query of fairs. The default layout is passed at each
// showing, before any data is asked for.
void TTwoOrderOrdProDifference::doShow()
{
    TStatWindow::doShow();
    const QString fairs = QStringLiteral("select LBDM,LBMC from OrderClass");
    fairanalysis::fillFairs(cbTarget, fairs, true);
    fairanalysis::fillFairs(cbComparison, fairs, false);
    edtParty->clear();
    Cube->loadTableLayout(differenceLayout());
}

void TTwoOrderOrdProDifference::RzBitBtn1Click()
{
    const QString target = fairanalysis::fairCode(cbTarget);
    const QString comparison = fairanalysis::fairCode(cbComparison);
    // Both fairs are required, while the parties are not checked. Each refusal puts the focus on
    // the combo that needs a choice.
    if (target.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择目的订货会..."), kv::MessageKind::Error);
        cbTarget->setFocus();
        return;
    }
    if (comparison.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择对比订货会..."), kv::MessageKind::Error);
        cbComparison->setFocus();
        return;
    }
    // The two codes are copied into the lambda, but the parties are read from the box only when it
    // runs.
    runWaiting([this, target, comparison] {
        try {
            // Closed before the new query, so that after a failure the result set no longer holds
            // the previous comparison.
            Cube->result()->close();
            OpenServerQuery(
                QStringLiteral("EXEC st_JTwoOrderProdDiff %1,%2,%3,'','' ")
                    .arg(quotedSql(target), quotedSql(comparison), fairanalysis::quotedParties(edtParty, m_list)),
                QString(), *Cube->result());
            Cube->refresh();
            // Set only once query and refresh have succeeded; a failed attempt keeps the earlier
            // names.
            m_targetName = cbTarget->currentText();
            m_comparisonName = cbComparison->currentText();
        } catch (const std::exception&) {
            // The wait message is taken down first so that it does not stay up behind the error
            // box.
            ShowWaitMessage(QString());
            kv::messageDlg(QStringLiteral("远程连接错误..."), kv::MessageKind::Error);
        }
    });
}

KV_REGISTER_CLASS(TTwoOrderOrdProDifference)
