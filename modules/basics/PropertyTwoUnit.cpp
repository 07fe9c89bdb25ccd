/*
 * Registers the code list form that propertyListParams(2) sets up for SpProperty2.
 */
#include "PropertyTwoUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertyTwo::TPropertyTwo() : TCodeListForm(propertyListParams(2)) {}

KV_REGISTER_CLASS(TPropertyTwo)
