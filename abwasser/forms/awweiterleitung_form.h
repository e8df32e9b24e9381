// Form of the sewage forwarding page (the sectors' forwarding form under
// the sewage names).
#pragma once

#include "sektor/sektor_weiterleitungsformular.h"

class ui_AWWeiterleitung : public ui_SektorWeiterleitung {
public:
    void setupUi(QWidget* seite);
};
