#include "core/SearchRequest.h"

#include "core/AppError.h"
#include "core/InputEncoding.h"
#include "core/SearchAddress.h"

#include <QCoreApplication>

namespace sorvanta {

SearchRequest buildSearchRequest(const TabEntry& engine, const QString& keywords)
{
    const std::optional<QString>& post = engine.form.post;
    if (post && post->isEmpty()) {
        throw AppError(QCoreApplication::translate("SearchRequest",
                                                   "The tab \"%1\" sends its searches as POST but has no body to "
                                                   "send. Give it one in Edit Tab, for example q=TEST.")
                           .arg(engine.caption));
    }
    const QString query = encodeQueryText(keywords, engine.form.encoding);
    SearchRequest request{fillPlaceholder(engine.address, query)};
    if (post)
        request.formBody = encodeInEncoding(fillPlaceholder(*post, query), engine.form.encoding);
    return request;
}

}  // namespace sorvanta
