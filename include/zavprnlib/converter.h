#pragma once

#include "export.h"

namespace zav::ornivex::printer {

class ZAVPRN_API IFeature {
public:
    IFeature(const IFeature&) = delete;
    IFeature& operator=(const IFeature&) = delete;
    virtual ~IFeature();

protected:
    IFeature();
};

/// Carries out one conversion by one route. CPrintJob::CreateConverter makes it, and its owner deletes it.
class ZAVPRN_API IConverter : public IFeature {
public:
    ~IConverter() override;

private:
    friend class CPDFConverter;  // Every converter is one of these.
    IConverter();
};

}  // namespace zav::ornivex::printer
