/*
 * Carries requests through one libcurl multi handle. Send reads and checks the address, then adds
 * a Transfer to transfers_, and PollWhileBusy drives them all until none is left. Each Poll lets
 * libcurl move bytes, which reach the Transfer through its Receive callbacks, and then finishes
 * and drops the transfers that are done. Failures before and during a transfer leave by the same
 * way as answers: Post, which hands them to PostToMainThread.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

constexpr long kMostRedirects = 5;
constexpr double kLongestTimeoutSeconds = 300;
constexpr int kWaitMilliseconds = 100;

using Answer = std::function<void(const HttpResponse&)>;

// Binds the answer and the response by value, so both outlive the Transfer, which Poll erases
// right after Finish.
void Post(Answer answer, HttpResponse response) {
  if (!answer) return;
  PostToMainThread(std::bind_front(std::move(answer), std::move(response)));
}

long TimeoutMilliseconds(double seconds) {
  // Zero, negative, NaN and anything from 300 up become 300 seconds. Rounding up matters for tiny
  // values: 0.0004 seconds gives 1 millisecond, where 0 would mean no time-out to libcurl.
  const bool usable = seconds > 0 && seconds < kLongestTimeoutSeconds;
  return static_cast<long>(std::ceil(1000 * (usable ? seconds : kLongestTimeoutSeconds)));
}

// libcurl, and the two dozen libraries that it needs, are loaded at the first request rather than
// before main: a game left alone makes none.
struct Curl {
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_url) url;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_strerror) url_strerror;
  decltype(&curl_free) free;

  // Throws when the library cannot be loaded; the next call tries again. It stays loaded.
  static const Curl& Loaded() {
    static const Curl curl = Load();
    return curl;
  }

 private:
  static Curl Load() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("Cannot load libcurl: ") + dlerror());
    // Function is deduced from the slot, so each pointer keeps the type that curl.h declares. One
    // missing name fails the whole load, so no slot is null once Loaded has returned.
    const auto find = [library]<class Function>(Function*& slot, const char* name) {
      slot = reinterpret_cast<Function*>(dlsym(library, name));
      if (!slot) throw std::runtime_error(std::string("libcurl lacks ") + name);
    };
    Curl curl{};
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_poll, "curl_multi_poll");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    find(curl.url, "curl_url");
    find(curl.url_cleanup, "curl_url_cleanup");
    find(curl.url_set, "curl_url_set");
    find(curl.url_get, "curl_url_get");
    find(curl.url_strerror, "curl_url_strerror");
    find(curl.free, "curl_free");
    return curl;
  }
};

// An address as libcurl itself reads it. The transfer is handed this very reading, so what was
// checked is what is fetched: a check of the text alone could be misled by a user name before '@'.
class Address {
 public:
  explicit Address(const std::string& url) {
    if (!handle_) throw std::runtime_error("Out of memory for an address");
    // Without flags, libcurl refuses an address that has no scheme instead of guessing one.
    const CURLUcode result = Curl::Loaded().url_set(handle_.get(), CURLUPART_URL, url.c_str(), 0);
    if (result != CURLUE_OK) {
      throw std::invalid_argument(std::string("The address cannot be read: ") +
                                  Curl::Loaded().url_strerror(result));
    }
  }

  CURLU* Handle() const { return handle_.get(); }

  // Empty when the address has no such part.
  std::string Part(CURLUPart part) const {
    char* text = nullptr;
    if (Curl::Loaded().url_get(handle_.get(), part, &text, 0) != CURLUE_OK) return {};
    // libcurl allocates the text, so it is copied and then released with libcurl's own function.
    std::string copy = text;
    Curl::Loaded().free(text);
    return copy;
  }
  bool Has(CURLUPart part) const {
    char* text = nullptr;
    // Goes by the result code, so a part that is present but empty still counts, which Part could
    // not tell.
    const bool has = Curl::Loaded().url_get(handle_.get(), part, &text, 0) == CURLUE_OK;
    Curl::Loaded().free(text);
    return has;
  }

  bool IsHttps() const { return Unicode::ToLower(Part(CURLUPART_SCHEME)) == "https"; }

  // A secret sent in the clear to this machine reaches nobody else.
  void RequireSafeForSecret() const {
    if (Has(CURLUPART_USER) || Has(CURLUPART_PASSWORD)) {
      throw std::invalid_argument("The address names a user, where a secret has no place");
    }
    const std::string host = Unicode::ToLower(Part(CURLUPART_HOST));
    const bool local = host == "localhost" || host == "127.0.0.1" || host == "[::1]";
    if (!IsHttps() && !local) {
      throw std::invalid_argument(
          "The address is not https, and would carry a secret in the clear");
    }
  }

 private:
  std::unique_ptr<CURLU, void (*)(CURLU*)> handle_{Curl::Loaded().url(),
                                                   Curl::Loaded().url_cleanup};
};

}  // namespace

// Must outlive the transfers, since each takes its handle out of multi when it is destroyed.
// CurlHttp declares pool_ before transfers_, so the transfers go first.
struct CurlHttp::Pool {
  CURLM* const multi = Curl::Loaded().multi_init();
  ~Pool() { Curl::Loaded().multi_cleanup(multi); }
};

// One request on its way, and what has arrived of its answer.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, std::unique_ptr<Address> address,
           Answer answer)
      : multi_(multi), address_(std::move(address)), answer_(std::move(answer)) {
    Describe(request);
    Set(CURLOPT_PROTOCOLS_STR, request.mayReadFile ? "http,https,file" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A redirection may not lead from https down to http, nor from anywhere to a file, even when
    // the request itself may read one.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, address_->IsHttps() ? "https" : "http,https");
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeBody>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeader>);
    Set(CURLOPT_HEADERDATA, this);
    Curl::Loaded().multi_add_handle(multi_, easy_);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The handle leaves multi before it is cleaned up, and the headers and the address are freed
    // only after that, because libcurl keeps pointers to both.
    Curl::Loaded().multi_remove_handle(multi_, easy_);
    Curl::Loaded().easy_cleanup(easy_);
    Curl::Loaded().slist_free_all(headers_);
  }

  CURL* Handle() const { return easy_; }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      // A write error comes from Receive, which refuses bytes beyond the limit.
      const bool tooLarge = result == CURLE_WRITE_ERROR;
      return Post(answer_,
                  {tooLarge ? "The answer is too large" : Curl::Loaded().easy_strerror(result)});
    }
    long status = 0;
    Curl::Loaded().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // A file address has no status, so a successful read of one is reported as 200.
    response_.status = status == 0 ? 200 : static_cast<int>(status);
    Post(answer_, std::move(response_));
  }

 private:
  // easy_setopt is variadic and converts nothing: numbers must be passed as long, hence 1L and the
  // casts.
  template <class Value>
  void Set(CURLoption option, Value value) {
    Curl::Loaded().easy_setopt(easy_, option, value);
  }

  void Describe(const HttpRequest& request) {
    Set(CURLOPT_CURLU, address_->Handle());
    Set(CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
    for (const auto& [name, value] : request.headers) {
      headers_ = Curl::Loaded().slist_append(headers_, (name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers_);
    if (request.method == "GET") return;
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The size must be set before the body is copied. Otherwise libcurl would measure the body by
    // its first zero byte and cut off binary data.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }

  // libcurl takes a plain function, so the Transfer travels as the data pointer, and the template
  // argument picks the method that gets the bytes.
  template <void (Transfer::*take)(std::string_view)>
  static size_t Receive(char* bytes, size_t /*one*/, size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Headers and body share one count, which runs on across redirections. Exactly 8388608 bytes
    // pass; with one more, the 0 returned makes libcurl abort the transfer.
    if ((transfer.received_ += size) > kMostBytes) return 0;
    (transfer.*take)({bytes, size});
    return size;
  }

  void TakeBody(std::string_view bytes) { response_.body += bytes; }

  void TakeHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) return response_.headers.clear();  // those of a redirection
    // Only the first colon divides, so a value may hold others. The blank line that ends the
    // headers has none and is skipped, and a repeated name keeps its last value.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    response_.headers[Unicode::ToLower(line.substr(0, colon))] =
        Strings::Trim(line.substr(colon + 1));
  }

  CURLM* multi_;
  std::unique_ptr<Address> address_;  // read by the transfer to its end
  CURL* easy_ = Curl::Loaded().easy_init();
  curl_slist* headers_ = nullptr;
  Answer answer_;
  HttpResponse response_;
  size_t received_ = 0;
};

CurlHttp::CurlHttp(bool holdsFrames) : holdsFrames_(holdsFrames) {}
// Defined here, where Pool and Transfer are complete, as their unique_ptrs need.
CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Answer answer) {
  if (request.url.empty()) return Post(std::move(answer), {"There is no address"});
  std::unique_ptr<Address> address;
  // A library that cannot be loaded, an unreadable address and a refused secret all become an
  // answer with the error's text, so Send does not throw for them.
  try {
    if (!pool_) pool_ = std::make_unique<Pool>();
    address = std::make_unique<Address>(request.url);
    if (request.carriesSecret) address->RequireSafeForSecret();
  } catch (const std::exception& error) {
    return Post(std::move(answer), {error.what()});
  }
  transfers_.push_back(
      std::make_unique<Transfer>(pool_->multi, request, std::move(address), std::move(answer)));
  // One routine serves all transfers; a request sent while it runs is picked up through
  // transfers_.
  if (!polling_) polling_ = StartTask(*this, PollWhileBusy());
}

Routine CurlHttp::PollWhileBusy() {
  while (!transfers_.empty()) {
    co_await NextFrame();
    Poll();
    // Stays within the frame until the last answer is in. Each multi_poll sleeps until there is
    // traffic, or for 100 milliseconds at most.
    while (holdsFrames_ && !transfers_.empty()) {
      Curl::Loaded().multi_poll(pool_->multi, nullptr, 0, kWaitMilliseconds, nullptr);
      Poll();
    }
  }
}

void CurlHttp::Poll() {
  int count = 0;
  Curl::Loaded().multi_perform(pool_->multi, &count);
  while (const CURLMsg* done = Curl::Loaded().multi_info_read(pool_->multi, &count)) {
    // The message belongs to libcurl and is gone once its handle is removed, so Finish takes the
    // result before the erase.
    const auto transfer = std::ranges::find(transfers_, done->easy_handle, &Transfer::Handle);
    (*transfer)->Finish(done->data.result);
    transfers_.erase(transfer);
  }
}

}  // namespace quillet
