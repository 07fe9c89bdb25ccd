/*
 * Registers the code list form that propertyListParams(3) sets up for SpProperty3.
 */
#include "PropertyThreeUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertyThree::TPropertyThree() : TCodeListForm(propertyListParams(3)) {}

KV_REGISTER_CLASS(TPropertyThree)
