/*
 * Keeps the response id and adapter name given at construction and formats them as one line;
 * nothing changes them singly afterwards.
 */
#pragma once
// Which network answered a load, for logs.
#include <string>

class ResponseInfo {
public:
    // Leaves both strings empty, and ToString then prints its labels without values.
    ResponseInfo() = default;
    ResponseInfo(std::string responseId, std::string adapterClassName)
        : responseId_(std::move(responseId)), adapter_(std::move(adapterClassName)) {}

    const std::string& GetResponseId() const { return responseId_; }
    const std::string& GetMediationAdapterClassName() const { return adapter_; }
    // "{ ResponseId: sim-12, Adapter: ... }"
    std::string ToString() const { return "{ ResponseId: " + responseId_ + ", Adapter: " + adapter_ + " }"; }

private:
    std::string responseId_;
    std::string adapter_;
};
