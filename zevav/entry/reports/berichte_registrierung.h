// Registers the fault documents (fault report, switch-off form,
// notification, free forms, closing report) with the fault entry form.
#pragma once

void registriere_zevav_berichte();
