/*
 * Registers the code list form that propertyListParams(5) sets up for SpProperty5.
 */
#include "PropertyFiveUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertyFive::TPropertyFive() : TCodeListForm(propertyListParams(5)) {}

KV_REGISTER_CLASS(TPropertyFive)
