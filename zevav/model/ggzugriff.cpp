/*
 * Keeps the one registered access object in a function-local static that owns it; registering
 * another destroys the previous one.
 */
#include "zevav/model/ggzugriff.h"

namespace {

std::unique_ptr<CGGZugriff>& zugriff()
{
    static std::unique_ptr<CGGZugriff> z;
    return z;
}

}  // namespace

CGGZugriff::~CGGZugriff() = default;

const CGGZugriff* gib_gg_zugriff() { return zugriff().get(); }

void setze_gg_zugriff(std::unique_ptr<CGGZugriff> neu) { zugriff() = std::move(neu); }
