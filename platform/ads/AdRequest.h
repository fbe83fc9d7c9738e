#pragma once
// What a load asks the network for. Extras carry network-specific switches, such as "npa"
// = "1" for non-personalised advertising.
#include <map>
#include <string>

class AdRequest {
public:
    class Builder {
    public:
        Builder& AddExtra(const std::string& key, const std::string& value);
        AdRequest Build() const;

    private:
        std::map<std::string, std::string> extras_;
    };

    const std::map<std::string, std::string>& Extras() const { return extras_; }
    // The request asks for non-personalised advertising.
    bool IsNonPersonalized() const;

private:
    std::map<std::string, std::string> extras_;
};
