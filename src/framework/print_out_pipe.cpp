#include "framework/print_out_pipe.h"

#include <stdexcept>
#include <utility>

#include "monitor/message_server.h"

namespace zav::ornivex::printer {
namespace {

prnMonitorResponse Relay(IPrinterEventListener& job, const PrintOutRequest& request, FlatPrintJobInfo& changedInfo) {
    const auto relayWithInfo = [&](auto event) {
        CPrintJobInfo info{request.info};
        const prnMonitorResponse response = (job.*event)(request.jobId, &info);
        info.Serialize(changedInfo);
        return response;
    };
    switch (request.code) {
        case PrintOutRequest::kInit: return relayWithInfo(&IPrinterEventListener::OnPrinterInit);
        case PrintOutRequest::kUpdate: return relayWithInfo(&IPrinterEventListener::OnPrinterUpdate);
        case PrintOutRequest::kStart: return job.OnPrinterStart(request.jobId);
        case PrintOutRequest::kPageStart: return job.OnPageStart(request.jobId, request.page);
        case PrintOutRequest::kEnd: return job.OnPrinterEnd(request.jobId, request.printerResult);
    }
    throw std::runtime_error{"PrintOut message server error: invalid message code"};
}

}  // namespace

PipeService MakePrintOutService(std::wstring pipeName, IPrinterEventListener& job) {
    return MakePipeService<PrintOutRequest, PrintOutReply>(
        std::move(pipeName), [&job](const PrintOutRequest& request, PrintOutReply& reply) {
            reply.response = Relay(job, request, reply.info);
        });
}

}  // namespace zav::ornivex::printer
