// exec st_SPBarCodeCheck code: the scanned code cut by the first barcode layout row into product,
// colour and size codes, each checked against the product list and the product's colours and sizes.
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/tsql/Session.h"

namespace {

using appbase::Statement;

// The part of code from the 1-based start for length characters, trimmed (empty past the end).
QString cut(const QString& code, qint64 start, qint64 length)
{
    // A start or length below 1 yields an empty part, as does a start past the last character.
    // check relies on this: an empty part becomes its length refusal.
    if (start < 1 || length < 1 || start > code.size())
        return {};
    // The layout counts characters from 1 and mid from 0. A part that runs over the end is cut
    // short instead of refused, so sizes "M" and "XL" can share one two-character place.
    return code.mid(int(start - 1), int(length)).trimmed();
}

// With code left out it is a null string, and ?2 stays unbound because the product query has only
// ?1. check calls this after ruling out empty parts, so a colour or size is not mistaken for a
// missing argument.
bool exists(sqlite3* db, const char* sql, const QString& product, const QString& code = QString())
{
    Statement st(db, sql);
    st.bindText(1, product);
    if (!code.isNull())
        st.bindText(2, code);
    return st.step();
}

// An empty remark means that the scan passed. The codes are kept on a refusal too, so the caller
// can show what was cut.
struct Answer {
    QString remark;
    QString product;
    QString colour;
    QString size;
};

Answer check(sqlite3* db, const QString& code)
{
    Statement layout(db,
                     "SELECT spstart, splengh, G1start, G1lengh, G2start, G2lengh FROM BarCode ORDER BY id LIMIT 1");
    if (!layout.step())
        return {QStringLiteral("条码解析规则未设置！"), {}, {}, {}};
    Answer a;
    a.product = cut(code, layout.intColumn(0), layout.intColumn(1));
    a.colour = cut(code, layout.intColumn(2), layout.intColumn(3));
    a.size = cut(code, layout.intColumn(4), layout.intColumn(5));
    if (a.product.isEmpty() || a.colour.isEmpty() || a.size.isEmpty())
        a.remark = QStringLiteral("条码长度不正确：") + code;
    else if (!exists(db, "SELECT 1 FROM SpList WHERE ProductID = ?1", a.product))
        a.remark = QStringLiteral("商品不存在：") + a.product;
    else if (!exists(db, "SELECT 1 FROM SpGuige1 WHERE SPDM = ?1 AND GGDM = ?2", a.product, a.colour))
        a.remark = QStringLiteral("商品") + a.product + QStringLiteral("没有此颜色：") + a.colour;
    else if (!exists(db, "SELECT 1 FROM SpGuige2 WHERE SPDM = ?1 AND GGDM = ?2", a.product, a.size))
        a.remark = QStringLiteral("商品") + a.product + QStringLiteral("没有此尺码：") + a.size;
    return a;
}

void barCodeCheck(tsql::ProcedureCall& call)
{
    const Answer a = check(call.session.db(), appbase::procedureArg(call, 0));
    // A refused scan is answered as an ordinary row, not as an error, so callers must look at
    // Remark. The AS names become the answer's column names.
    Statement st(call.session.db(), "SELECT ?1 AS Remark, ?2 AS SPDM, ?3 AS GG1DM, ?4 AS GG2DM");
    st.bindText(1, a.remark);
    st.bindText(2, a.product);
    st.bindText(3, a.colour);
    st.bindText(4, a.size);
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar barCodeCheckRegistrar(QStringLiteral("st_SPBarCodeCheck"), tsql::ProcedureAccess::Reads,
                                                     barCodeCheck);

} // namespace
