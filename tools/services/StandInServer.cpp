#include "tools/services/StandInServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

namespace {
// The pictures served, by the name in their address: nothing from the request reaches a path.
const std::map<std::string, std::string>& Pictures() {
    static const std::map<std::string, std::string> pictures = {
        {"StarForgeIcon.png", "Services/StarForgeIcon.png"},
        {"StarForgeImage.png", "Services/StarForgeImage.png"},
        {"BrickBounceIcon.png", "Services/BrickBounceIcon.png"},
        {"BrickBounceImage.jpg", "Services/BrickBounceImage.jpg"},
        {"FeedHarborDrift.png", "Services/FeedHarborDrift.png"},
        {"FeedPixelKart.png", "Services/FeedPixelKart.png"},
        {"FeedNeonRunnerFull.png", "Services/FeedNeonRunnerFull.png"},
    };
    return pictures;
}

std::string Deep(const std::string& open, const std::string& close, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

struct RemoteGame {
    std::string name, package, icon, iconUrl, image, imageUrl, weight;
};

std::string Catalogue(int version, const std::vector<RemoteGame>& games, const std::string& extra) {
    std::string xml = "<GamesConfig><Version>" + std::to_string(version) + "</Version><Games>";
    for (const RemoteGame& g : games) {
        xml += "<Game><Name>" + g.name + "</Name><Pacakge>" + g.package + "</Pacakge><Icon>" + g.icon + "</Icon><IconURL>" +
               g.iconUrl + "</IconURL><Image>" + g.image + "</Image><ImageURL>" + g.imageUrl + "</ImageURL><Weight>" +
               g.weight + "</Weight></Game>";
    }
    return xml + extra + "</Games></GamesConfig>";
}

struct FeedAd {
    int adtype;
    std::string name, package, img, filename;
};

// The buttons show on the menu (under its SETTINGS button) and around a run. In the
// store and exit states the more-games panel is open over the menu and would be covered,
// so there they stay hidden.
std::string FeedXml(int id, const std::vector<FeedAd>& ads, const std::string& extra) {
    std::string xml = "<game><id>" + std::to_string(id) +
                      "</id><MenuShowPos>16, 130</MenuShowPos><StoreShowPos>10, 410</StoreShowPos>"
                      "<PlayShowPos>10, 410</PlayShowPos><ExitShowPos>300, 380</ExitShowPos><ads>";
    for (const FeedAd& a : ads) {
        xml += "<ad><adtype>" + std::to_string(a.adtype) + "</adtype><name>" + a.name + "</name><package>" + a.package +
               "</package><img>" + a.img + "</img><filename>" + a.filename +
               "</filename><MenuShow>true</MenuShow><StoreShow>false</StoreShow><PlayShow>true</PlayShow>"
               "<ExitShow>false</ExitShow><showinterval>180</showinterval><showcount>2</showcount></ad>";
    }
    return xml + extra + "</ads></game>";
}
}  // namespace

StandInServer::StandInServer(Options options) : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {}

StandInServer::~StandInServer() { Stop(); }

std::string StandInServer::RemoteConfig() const {
    const std::string images = Base() + kImagesPath;
    nlohmann::json j;
    if (!options_.hostile) {
        j["SelfGamesConfig"] = Catalogue(2,
                                         {{"Star Forge", "com.rushlane.starforge", "StarForgeIcon.png", images + "StarForgeIcon.png",
                                           "StarForgeImage.png", images + "StarForgeImage.png", "3"},
                                          {"Brick Bounce", "com.rushlane.brickbounce", "BrickBounceIcon.png",
                                           images + "BrickBounceIcon.png", "BrickBounceImage.jpg", images + "BrickBounceImage.jpg", "2"}},
                                         "");
    } else {
        // Names that leave the folder or name a device, and plain names whose addresses are
        // not web pictures: too big, endless, undecodable, a local file, a script.
        const std::string good = images + "FeedHarborDrift.png";
        j["SelfGamesConfig"] = Catalogue(
            9,
            {{"Escape", "com.rushlane.escape", "../escaped-icon.png", good, "/tmp/rushlane-hostile-abs.png",
              images + "StarForgeImage.png", "3"},
             {"Device", "com.rushlane.device", "NUL", good, "sub/dir.png", good, "2"},
             {"Oversize", "com.rushlane.oversize", "SelfOversize.png", images + "oversize.png", "SelfSlow.png", images + "slow.png", "1"},
             {"NotAPicture", "com.rushlane.junk", "SelfNotAPicture.png", images + "notapicture.png", "SelfLocalFile.png",
              "file:///etc/passwd", "1"},
             {"Script", "com.rushlane.script", "SelfScript.png", "javascript:alert(1)", "SelfMissing.png", images + "missing.png", "1"}},
            "<Game><Name>" + Deep("<b>", "</b>", 20000) + "</Name></Game>");
    }
    return j.dump();
}

std::string StandInServer::FeedReply() const {
    const std::string images = Base() + kImagesPath;
    nlohmann::json j;
    j["rc"] = 0;
    j["msg"] = "ok";
    if (!options_.hostile) {
        j["data"] = FeedXml(3,
                            {{0, "Harbor Drift", "com.rushlane.harbordrift", images + "FeedHarborDrift.png", "FeedHarborDrift.png"},
                             {0, "Pixel Kart Rally", "com.rushlane.pixelkart", images + "FeedPixelKart.png", "FeedPixelKart.png"},
                             {1, "Neon Runner", "https://rushlane.example.com/neonrunner", images + "FeedNeonRunnerFull.png",
                              "FeedNeonRunnerFull.png"}},
                            "");
    } else {
        j["data"] = FeedXml(4,
                            {{0, "Escape", "com.rushlane.a", images + "FeedHarborDrift.png", "../escaped.png"},
                             {0, "Absolute", "com.rushlane.b", images + "FeedHarborDrift.png", "/tmp/rushlane-hostile-abs.png"},
                             {0, "Device", "com.rushlane.c", images + "FeedHarborDrift.png", "NUL"},
                             {0, "Folder", "com.rushlane.d", images + "FeedHarborDrift.png", "sub/dir.png"},
                             {0, "LocalFile", "com.rushlane.e", "file:///etc/passwd", "LocalFile.png"},
                             {0, "Oversize", "com.rushlane.f", images + "oversize.png", "Oversize.png"},
                             {0, "Slow", "com.rushlane.g", images + "slow.png", "Slow.png"},
                             {0, "NotAPicture", "com.rushlane.h", images + "notapicture.png", "NotAPicture.png"},
                             {0, "Script", "javascript:alert(1)", images + "FeedPixelKart.png", "Script.png"}},
                            "<ad><name>" + Deep("<b>", "</b>", 20000) + "</name></ad>");
    }
    return j.dump();
}

std::string StandInServer::VendorConfig() { return R"({"is_request_in_eea_or_unknown":false,"vendors":[]})"; }

void StandInServer::Routes() {
    httplib::Server& s = *server_;
    // A reply that trickles one byte a second, until it is done or the server stops.
    auto slow = [this](httplib::Response& res, const std::string& contentType) {
        res.set_chunked_content_provider(contentType, [this, sent = 0](size_t, httplib::DataSink& sink) mutable {
            for (int i = 0; i < 10 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (stopping_ || ++sent > kSlowSeconds) {
                sink.done();
                return true;
            }
            return sink.write(" ", 1);
        });
    };
    s.Get("/remote_config", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(RemoteConfig(), "application/json");
    });
    s.Get("/getconfig/pubvendors", [this, slow](const httplib::Request&, httplib::Response& res) {
        if (options_.hostile) return slow(res, "application/json");
        res.set_content(VendorConfig(), "application/json");
    });
    s.Post("/Orvel/OrvelWL", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(FeedReply(), "application/json");
    });
    s.Get(R"(/images/([A-Za-z0-9_.]+))", [this, slow](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        if (options_.hostile && name == "oversize.png") {
            std::string body(kOversizeBytes, '\0');
            body.replace(0, 8, "\x89PNG\r\n\x1a\n");
            return res.set_content(body, "image/png");
        }
        if (options_.hostile && name == "slow.png") return slow(res, "image/png");
        if (options_.hostile && name == "notapicture.png") return res.set_content("\x89PNG\r\n\x1a\nthis is not a picture", "image/png");
        auto it = Pictures().find(name);
        if (it == Pictures().end()) {
            res.status = 404;
            return;
        }
        std::ifstream in(std::filesystem::path(options_.assetDir) / it->second, std::ios::binary);
        if (!in) {
            res.status = 404;
            return;
        }
        std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        res.set_content(body, name.ends_with(".jpg") ? "image/jpeg" : "image/png");
    });
}

bool StandInServer::Start() {
    Routes();
    server_->set_keep_alive_max_count(1);   // close after each answer: stopping need not wait
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return true;
}

void StandInServer::Stop() {
    stopping_ = true;
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}
