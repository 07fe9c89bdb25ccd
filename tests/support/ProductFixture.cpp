/*
 * Builds one SQLite statement that fills SpList with numbered demo products.
 */
#include "kv/testsupport/ProductFixture.h"

namespace kvtest {

// The recursive query counts from 0 to count - 1, and a count below 1 still gives row 0. Row 7
// becomes P00000007 with OutPrice1 107; that price starts again at 100 with row 500.
QString productFixtureSql(int count)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ")
           + QString::number(count)
           + QStringLiteral(
               ") "
               "INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, "
               "InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, BarCode, Stop, CreateUser, "
               "CreateDate, Remark, Spare8) "
               "SELECT printf('P%08d', i), '演示商品' || i || '号', '件', '01', '02', '2026', 'M', 40, 42, 100 + i % 500, 99, 79, "
               "129, 45, printf('69%011d', i), '0', '系统管理员', '2026-01-01 08:00:00', '演示商品', 0 FROM n;");
}

} // namespace kvtest
