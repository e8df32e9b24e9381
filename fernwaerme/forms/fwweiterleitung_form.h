// Form of the district-heating forwarding page (the sectors' forwarding
// form under the district-heating names).
#pragma once

#include "sektor/sektor_weiterleitungsformular.h"

class ui_FWWeiterleitung : public ui_SektorWeiterleitung {
public:
    void setupUi(QWidget* seite);
};
