// The rows of a scrolling list. They are made on demand, and reused from the first one on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "look/Kit.h"

namespace yumbo::social {

// A row is a component with a `LayOut` of its own.
template <class Row>
Row& MakeRow(Node& parent, std::string name) {
    return Node::Instantiate(
               std::move(name), [](Node& node) { LayOut(node.Add<Row>()); }, &parent)
        .template Require<Row>();
}

template <class Row>
class RowPool {
public:
    // The name is that of each row's node.
    explicit RowPool(const char* rowName) : _rowName(rowName) {}

    look::Element Lay() { return look::ScrollList().Into(_scroll); }
    ui::ScrollView& Scroll() const { return *_scroll; }
    // Hidden ones too.
    const std::vector<Ref<Row>>& Rows() const { return _rows; }

    // Makes hidden rows until there are that many.
    void Reserve(size_t count) {
        while (_rows.size() < count) {
            _rows.push_back(MakeRow<Row>(_scroll->Content().GetNode(), _rowName));
            _rows.back()->GetNode().SetActive(false);
        }
    }

    // Shows the first `count` rows from the top, each filled by `fill(row, index)`, and hides the rest.
    void Show(size_t count, auto fill) {
        Reserve(count);
        for (size_t i = 0; i < _rows.size(); ++i) {
            if (i < count) fill(*_rows[i], static_cast<int>(i));
            _rows[i]->GetNode().SetActive(i < count);
        }
        _scroll->StopMovement();
        _scroll->SetVerticalNormalizedPosition(1);
    }

    void HideAll() {
        for (const Ref<Row>& row : _rows) row->GetNode().SetActive(false);
    }

private:
    const char* _rowName;
    Ref<ui::ScrollView> _scroll;
    std::vector<Ref<Row>> _rows;
};

}  // namespace yumbo::social
