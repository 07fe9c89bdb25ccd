/*
 * Registers the code list form that propertyListParams(9) sets up for SpProperty9.
 */
#include "PropertyNineUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertyNine::TPropertyNine() : TCodeListForm(propertyListParams(9)) {}

KV_REGISTER_CLASS(TPropertyNine)
