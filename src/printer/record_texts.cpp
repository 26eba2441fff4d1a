#include "printer/record_texts.h"

#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

template <class MetaData>
void TerminateMetaData(MetaData& data) {
    TerminateText(data.creator, data.title, data.author, data.subject, data.keywords);
}

}  // namespace

void TerminateTexts(ZAVPRODUCTINFO& productInfo) {
    TerminateText(productInfo.printerName, productInfo.vendorName, productInfo.communicationName);
}

void TerminateTexts(PRIVATEDEVMODE& settings) {
    for (auto& watermark : settings.watermarks) TerminateText(watermark.fontName, watermark.text);
    for (auto& stamp : settings.stamps) TerminateText(stamp.fileName);
    TerminateMetaData(settings.shortMetaData);
    TerminateMetaData(settings.metaData);
    auto& signature = settings.signature;
    TerminateText(signature.digitalIdFileName, signature.contact, signature.location, signature.purpose,
                  signature.imageFileName);
    TerminateText(settings.security.ownerPassword, settings.security.userPassword);
    TerminateText(settings.folder.specifiedPath, settings.standard.cmykProfile);
}

}  // namespace zav::ornivex::printer
