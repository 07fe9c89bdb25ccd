/*
 * Copies the values of a source header into one module-wide record, which keeps them until the
 * next call overwrites them, so a dialog opened afterwards can read them.
 */
#include "RouteHandOver.h"

#include "kv/data/DataSet.h"

TRouteHandOver RouteHandOver;
QString RouteNoticeComplete;
QString RouteRetNoticeComplete;

void WriteRouteHandOver(kv::DataSet& header, const QString& sourceView, bool withOrder)
{
    // A header that lacks the field gives an empty text, so no value of an earlier hand-over is
    // left behind.
    const auto text = [&](const char* field) {
        const kv::Field f = header.findField(field);
        return f.isValid() ? f.asString() : QString();
    };
    RouteHandOver.sourceNumber = text("djbh").trimmed();
    RouteHandOver.orderId = withOrder ? text("OrderID") : QString();
    RouteHandOver.sourceView = sourceView;
    RouteHandOver.QDDM = text("QDDM");
    RouteHandOver.DM1 = text("DM1");
    RouteHandOver.DM2 = text("DM2");
    RouteHandOver.DM3 = text("DM3");
    RouteHandOver.ZDR = text("ZDR");
    const kv::Field spare5 = header.findField("Spare5");
    RouteHandOver.Spare5 = spare5.isValid() ? static_cast<float>(spare5.asFloat()) : 0.0F;
    RouteHandOver.Remark = text("Remark");
}
